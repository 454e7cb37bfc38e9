	.file	"CloudPlayerData.cpp"
	.text
	.section	.text._ZNKSt5ctypeIcE8do_widenEc,"axG",@progbits,_ZNKSt5ctypeIcE8do_widenEc,comdat
	.align 2
	.p2align 4
	.weak	_ZNKSt5ctypeIcE8do_widenEc
	.type	_ZNKSt5ctypeIcE8do_widenEc, @function
_ZNKSt5ctypeIcE8do_widenEc:
.LFB4024:
	.cfi_startproc
	movl	%esi, %eax
	ret
	.cfi_endproc
.LFE4024:
	.size	_ZNKSt5ctypeIcE8do_widenEc, .-_ZNKSt5ctypeIcE8do_widenEc
	.section	.text._ZNSt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EED2Ev,"axG",@progbits,_ZNSt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EED5Ev,comdat
	.align 2
	.p2align 4
	.weak	_ZNSt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EED2Ev
	.type	_ZNSt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EED2Ev, @function
_ZNSt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EED2Ev:
.LFB6960:
	.cfi_startproc
	ret
	.cfi_endproc
.LFE6960:
	.size	_ZNSt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EED2Ev, .-_ZNSt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EED2Ev
	.weak	_ZNSt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EED1Ev
	.set	_ZNSt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EED1Ev,_ZNSt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EED2Ev
	.section	.text._ZNSt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EE10_M_disposeEv,"axG",@progbits,_ZNSt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EE10_M_disposeEv,comdat
	.align 2
	.p2align 4
	.weak	_ZNSt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EE10_M_disposeEv
	.type	_ZNSt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EE10_M_disposeEv, @function
_ZNSt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EE10_M_disposeEv:
.LFB6963:
	.cfi_startproc
	movq	16(%rdi), %rax
	leaq	16(%rdi), %rdx
	movq	%rdx, %rdi
	movq	(%rax), %rax
	jmp	*%rax
	.cfi_endproc
.LFE6963:
	.size	_ZNSt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EE10_M_disposeEv, .-_ZNSt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EE10_M_disposeEv
	.section	.rodata.str1.1,"aMS",@progbits,1
.LC0:
	.string	"Created"
	.text
	.p2align 4
	.type	_ZNSt17_Function_handlerIFvbEZ21savePlayerDataToCloudR8halvoriaEUlbE_E9_M_invokeERKSt9_Any_dataOb, @function
_ZNSt17_Function_handlerIFvbEZ21savePlayerDataToCloudR8halvoriaEUlbE_E9_M_invokeERKSt9_Any_dataOb:
.LFB6593:
	.cfi_startproc
	leaq	.LC0(%rip), %rdi
	xorl	%eax, %eax
	jmp	_ZN8platform5NSLogEPKcz@PLT
	.cfi_endproc
.LFE6593:
	.size	_ZNSt17_Function_handlerIFvbEZ21savePlayerDataToCloudR8halvoriaEUlbE_E9_M_invokeERKSt9_Any_dataOb, .-_ZNSt17_Function_handlerIFvbEZ21savePlayerDataToCloudR8halvoriaEUlbE_E9_M_invokeERKSt9_Any_dataOb
	.section	.text._ZNSt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EED0Ev,"axG",@progbits,_ZNSt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EED5Ev,comdat
	.align 2
	.p2align 4
	.weak	_ZNSt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EED0Ev
	.type	_ZNSt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EED0Ev, @function
_ZNSt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EED0Ev:
.LFB6962:
	.cfi_startproc
	movl	$160, %esi
	jmp	_ZdlPvm@PLT
	.cfi_endproc
.LFE6962:
	.size	_ZNSt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EED0Ev, .-_ZNSt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EED0Ev
	.text
	.p2align 4
	.type	_ZNSt17_Function_handlerIFvbEZ21savePlayerDataToCloudR8halvoriaEUlbE_E10_M_managerERSt9_Any_dataRKS5_St18_Manager_operation, @function
_ZNSt17_Function_handlerIFvbEZ21savePlayerDataToCloudR8halvoriaEUlbE_E10_M_managerERSt9_Any_dataRKS5_St18_Manager_operation:
.LFB6596:
	.cfi_startproc
	testl	%edx, %edx
	je	.L8
	cmpl	$1, %edx
	jne	.L10
	movq	%rsi, (%rdi)
.L10:
	xorl	%eax, %eax
	ret
	.p2align 4,,10
	.p2align 3
.L8:
	leaq	_ZTIZ21savePlayerDataToCloudR8halvoriaEUlbE_(%rip), %rax
	movq	%rax, (%rdi)
	xorl	%eax, %eax
	ret
	.cfi_endproc
.LFE6596:
	.size	_ZNSt17_Function_handlerIFvbEZ21savePlayerDataToCloudR8halvoriaEUlbE_E10_M_managerERSt9_Any_dataRKS5_St18_Manager_operation, .-_ZNSt17_Function_handlerIFvbEZ21savePlayerDataToCloudR8halvoriaEUlbE_E10_M_managerERSt9_Any_dataRKS5_St18_Manager_operation
	.align 2
	.p2align 4
	.type	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructIPKcEEvT_S8_St20forward_iterator_tag.isra.0, @function
_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructIPKcEEvT_S8_St20forward_iterator_tag.isra.0:
.LFB6990:
	.cfi_startproc
	pushq	%r12
	.cfi_def_cfa_offset 16
	.cfi_offset 12, -16
	subq	%rsi, %rdx
	movq	%rsi, %r12
	pushq	%rbp
	.cfi_def_cfa_offset 24
	.cfi_offset 6, -24
	movq	%rdi, %rbp
	pushq	%rbx
	.cfi_def_cfa_offset 32
	.cfi_offset 3, -32
	movq	%rdx, %rbx
	subq	$16, %rsp
	.cfi_def_cfa_offset 48
	movq	%rdx, 8(%rsp)
	cmpq	$15, %rdx
	ja	.L20
	movq	(%rdi), %rdi
	cmpq	$1, %rdx
	jne	.L14
	movzbl	(%rsi), %eax
	movb	%al, (%rdi)
	movq	8(%rsp), %rbx
	movq	0(%rbp), %rdi
.L15:
	movq	%rbx, 8(%rbp)
	movb	$0, (%rdi,%rbx)
	addq	$16, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 32
	popq	%rbx
	.cfi_def_cfa_offset 24
	popq	%rbp
	.cfi_def_cfa_offset 16
	popq	%r12
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L14:
	.cfi_restore_state
	testq	%rdx, %rdx
	je	.L15
	jmp	.L13
	.p2align 4,,10
	.p2align 3
.L20:
	leaq	8(%rsp), %rsi
	xorl	%edx, %edx
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE9_M_createERmm@PLT
	movq	%rax, 0(%rbp)
	movq	%rax, %rdi
	movq	8(%rsp), %rax
	movq	%rax, 16(%rbp)
.L13:
	movq	%rbx, %rdx
	movq	%r12, %rsi
	call	memcpy@PLT
	movq	8(%rsp), %rbx
	movq	0(%rbp), %rdi
	jmp	.L15
	.cfi_endproc
.LFE6990:
	.size	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructIPKcEEvT_S8_St20forward_iterator_tag.isra.0, .-_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructIPKcEEvT_S8_St20forward_iterator_tag.isra.0
	.section	.text._ZNSt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EE14_M_get_deleterERKSt9type_info,"axG",@progbits,_ZNSt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EE14_M_get_deleterERKSt9type_info,comdat
	.align 2
	.p2align 4
	.weak	_ZNSt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EE14_M_get_deleterERKSt9type_info
	.type	_ZNSt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EE14_M_get_deleterERKSt9type_info, @function
_ZNSt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EE14_M_get_deleterERKSt9type_info:
.LFB6965:
	.cfi_startproc
	pushq	%rbp
	.cfi_def_cfa_offset 16
	.cfi_offset 6, -16
	leaq	_ZZNSt19_Sp_make_shared_tag5_S_tiEvE5__tag(%rip), %rax
	pushq	%rbx
	.cfi_def_cfa_offset 24
	.cfi_offset 3, -24
	movq	%rdi, %rbx
	subq	$8, %rsp
	.cfi_def_cfa_offset 32
	cmpq	%rax, %rsi
	je	.L22
	movq	8(%rsi), %rdi
	leaq	_ZTSSt19_Sp_make_shared_tag(%rip), %rsi
	cmpq	%rsi, %rdi
	je	.L22
	xorl	%ebp, %ebp
	cmpb	$42, (%rdi)
	je	.L21
	call	strcmp@PLT
	testl	%eax, %eax
	jne	.L21
.L22:
	leaq	16(%rbx), %rbp
.L21:
	addq	$8, %rsp
	.cfi_def_cfa_offset 24
	movq	%rbp, %rax
	popq	%rbx
	.cfi_def_cfa_offset 16
	popq	%rbp
	.cfi_def_cfa_offset 8
	ret
	.cfi_endproc
.LFE6965:
	.size	_ZNSt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EE14_M_get_deleterERKSt9type_info, .-_ZNSt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EE14_M_get_deleterERKSt9type_info
	.section	.text._ZNSt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EE10_M_destroyEv,"axG",@progbits,_ZNSt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EE10_M_destroyEv,comdat
	.align 2
	.p2align 4
	.weak	_ZNSt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EE10_M_destroyEv
	.type	_ZNSt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EE10_M_destroyEv, @function
_ZNSt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EE10_M_destroyEv:
.LFB6964:
	.cfi_startproc
	movl	$160, %esi
	jmp	_ZdlPvm@PLT
	.cfi_endproc
.LFE6964:
	.size	_ZNSt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EE10_M_destroyEv, .-_ZNSt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EE10_M_destroyEv
	.section	.text._ZN18HalvoriaPlayerDataD2Ev,"axG",@progbits,_ZN18HalvoriaPlayerDataD5Ev,comdat
	.align 2
	.p2align 4
	.weak	_ZN18HalvoriaPlayerDataD2Ev
	.type	_ZN18HalvoriaPlayerDataD2Ev, @function
_ZN18HalvoriaPlayerDataD2Ev:
.LFB6931:
	.cfi_startproc
	pushq	%rbx
	.cfi_def_cfa_offset 16
	.cfi_offset 3, -16
	leaq	16+_ZTV18HalvoriaPlayerData(%rip), %rax
	cmpb	$0, 136(%rdi)
	movq	%rdi, %rbx
	movq	%rax, (%rdi)
	jne	.L33
.L30:
	movq	%rbx, %rdi
	popq	%rbx
	.cfi_remember_state
	.cfi_def_cfa_offset 8
	jmp	_ZN8platform10UIDocumentD2Ev@PLT
	.p2align 4,,10
	.p2align 3
.L33:
	.cfi_restore_state
	movb	$0, 136(%rdi)
	movq	104(%rdi), %rdi
	leaq	120(%rbx), %rax
	cmpq	%rax, %rdi
	je	.L30
	movq	120(%rbx), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
	movq	%rbx, %rdi
	popq	%rbx
	.cfi_def_cfa_offset 8
	jmp	_ZN8platform10UIDocumentD2Ev@PLT
	.cfi_endproc
.LFE6931:
	.size	_ZN18HalvoriaPlayerDataD2Ev, .-_ZN18HalvoriaPlayerDataD2Ev
	.weak	_ZN18HalvoriaPlayerDataD1Ev
	.set	_ZN18HalvoriaPlayerDataD1Ev,_ZN18HalvoriaPlayerDataD2Ev
	.section	.text._ZN18HalvoriaPlayerDataD0Ev,"axG",@progbits,_ZN18HalvoriaPlayerDataD5Ev,comdat
	.align 2
	.p2align 4
	.weak	_ZN18HalvoriaPlayerDataD0Ev
	.type	_ZN18HalvoriaPlayerDataD0Ev, @function
_ZN18HalvoriaPlayerDataD0Ev:
.LFB6933:
	.cfi_startproc
	pushq	%rbx
	.cfi_def_cfa_offset 16
	.cfi_offset 3, -16
	leaq	16+_ZTV18HalvoriaPlayerData(%rip), %rax
	cmpb	$0, 136(%rdi)
	movq	%rdi, %rbx
	movq	%rax, (%rdi)
	jne	.L39
.L36:
	movq	%rbx, %rdi
	call	_ZN8platform10UIDocumentD2Ev@PLT
	movq	%rbx, %rdi
	movl	$144, %esi
	popq	%rbx
	.cfi_remember_state
	.cfi_def_cfa_offset 8
	jmp	_ZdlPvm@PLT
	.p2align 4,,10
	.p2align 3
.L39:
	.cfi_restore_state
	movb	$0, 136(%rdi)
	movq	104(%rdi), %rdi
	leaq	120(%rbx), %rax
	cmpq	%rax, %rdi
	je	.L36
	movq	120(%rbx), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
	jmp	.L36
	.cfi_endproc
.LFE6933:
	.size	_ZN18HalvoriaPlayerDataD0Ev, .-_ZN18HalvoriaPlayerDataD0Ev
	.section	.text._ZNSt14_Function_baseD2Ev,"axG",@progbits,_ZNSt14_Function_baseD5Ev,comdat
	.align 2
	.p2align 4
	.weak	_ZNSt14_Function_baseD2Ev
	.type	_ZNSt14_Function_baseD2Ev, @function
_ZNSt14_Function_baseD2Ev:
.LFB2968:
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDA2968
	movq	16(%rdi), %rax
	testq	%rax, %rax
	je	.L46
	subq	$8, %rsp
	.cfi_def_cfa_offset 16
	movl	$3, %edx
	movq	%rdi, %rsi
	call	*%rax
	addq	$8, %rsp
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L46:
	ret
	.cfi_endproc
.LFE2968:
	.globl	__gxx_personality_v0
	.section	.gcc_except_table._ZNSt14_Function_baseD2Ev,"aG",@progbits,_ZNSt14_Function_baseD5Ev,comdat
.LLSDA2968:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSE2968-.LLSDACSB2968
.LLSDACSB2968:
.LLSDACSE2968:
	.section	.text._ZNSt14_Function_baseD2Ev,"axG",@progbits,_ZNSt14_Function_baseD5Ev,comdat
	.size	_ZNSt14_Function_baseD2Ev, .-_ZNSt14_Function_baseD2Ev
	.weak	_ZNSt14_Function_baseD1Ev
	.set	_ZNSt14_Function_baseD1Ev,_ZNSt14_Function_baseD2Ev
	.section	.text._ZN13TiXmlDocumentD2Ev,"axG",@progbits,_ZN13TiXmlDocumentD5Ev,comdat
	.align 2
	.p2align 4
	.weak	_ZN13TiXmlDocumentD2Ev
	.type	_ZN13TiXmlDocumentD2Ev, @function
_ZN13TiXmlDocumentD2Ev:
.LFB4516:
	.cfi_startproc
	leaq	16+_ZTV13TiXmlDocument(%rip), %rax
	pushq	%rbx
	.cfi_def_cfa_offset 16
	.cfi_offset 3, -16
	movq	%rdi, %rbx
	movq	%rax, (%rdi)
	movq	112(%rdi), %rdi
	leaq	128(%rbx), %rax
	cmpq	%rax, %rdi
	je	.L50
	movq	128(%rbx), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L50:
	movq	%rbx, %rdi
	popq	%rbx
	.cfi_def_cfa_offset 8
	jmp	_ZN9TiXmlNodeD2Ev@PLT
	.cfi_endproc
.LFE4516:
	.size	_ZN13TiXmlDocumentD2Ev, .-_ZN13TiXmlDocumentD2Ev
	.weak	_ZN13TiXmlDocumentD1Ev
	.set	_ZN13TiXmlDocumentD1Ev,_ZN13TiXmlDocumentD2Ev
	.section	.rodata.str1.1
.LC1:
	.string	"Saving XML: "
	.section	.text.unlikely,"ax",@progbits
	.align 2
.LCOLDB2:
	.text
.LHOTB2:
	.align 2
	.p2align 4
	.globl	_ZN18HalvoriaPlayerData15contentsForTypeERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEPN8platform7NSErrorE
	.type	_ZN18HalvoriaPlayerData15contentsForTypeERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEPN8platform7NSErrorE, @function
_ZN18HalvoriaPlayerData15contentsForTypeERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEPN8platform7NSErrorE:
.LFB5754:
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDA5754
	pushq	%r15
	.cfi_def_cfa_offset 16
	.cfi_offset 15, -16
	pushq	%r14
	.cfi_def_cfa_offset 24
	.cfi_offset 14, -24
	pushq	%r13
	.cfi_def_cfa_offset 32
	.cfi_offset 13, -32
	pushq	%r12
	.cfi_def_cfa_offset 40
	.cfi_offset 12, -40
	pushq	%rbp
	.cfi_def_cfa_offset 48
	.cfi_offset 6, -48
	pushq	%rbx
	.cfi_def_cfa_offset 56
	.cfi_offset 3, -56
	movq	%rdi, %rbx
	subq	$248, %rsp
	.cfi_def_cfa_offset 304
	movq	56(%rsi), %rsi
	leaq	64(%rsp), %r13
	leaq	32(%rsp), %r15
	movq	%r13, %rdi
	leaq	48(%rsp), %r14
.LEHB0:
	call	_Z14buildPlayerXmlR8halvoria@PLT
.LEHE0:
	movq	%r15, %rsi
	movq	%r13, %rdi
	movq	%r14, 32(%rsp)
	movq	$0, 40(%rsp)
	movb	$0, 48(%rsp)
.LEHB1:
	call	_ZN11XmlSettings15copyXmlToStringERNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE@PLT
	leaq	_ZSt4cout(%rip), %rbp
	movl	$12, %edx
	leaq	.LC1(%rip), %rsi
	movq	%rbp, %rdi
	call	_ZSt16__ostream_insertIcSt11char_traitsIcEERSt13basic_ostreamIT_T0_ES6_PKS3_l@PLT
	movq	40(%rsp), %rdx
	movq	32(%rsp), %rsi
	movq	%rbp, %rdi
	call	_ZSt16__ostream_insertIcSt11char_traitsIcEERSt13basic_ostreamIT_T0_ES6_PKS3_l@PLT
	movq	%rax, %rbp
	movq	(%rax), %rax
	movq	-24(%rax), %rax
	movq	240(%rbp,%rax), %r12
	testq	%r12, %r12
	je	.L63
	cmpb	$0, 56(%r12)
	je	.L54
	movsbl	67(%r12), %esi
.L55:
	movq	%rbp, %rdi
	call	_ZNSo3putEc@PLT
	movq	%rax, %rdi
	call	_ZNSo5flushEv@PLT
	movq	40(%rsp), %rdx
	movq	32(%rsp), %rsi
	movq	%rsp, %rdi
	call	_ZN8platform6NSDataC1EPKvm@PLT
	movdqa	(%rsp), %xmm0
	movq	16(%rsp), %rax
	movb	$1, 24(%rbx)
	movq	32(%rsp), %rdi
	movq	%rax, 16(%rbx)
	movups	%xmm0, (%rbx)
	cmpq	%r14, %rdi
	je	.L56
	movq	48(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L56:
	leaq	16+_ZTV13TiXmlDocument(%rip), %rax
	movq	176(%rsp), %rdi
	movq	%rax, 64(%rsp)
	leaq	192(%rsp), %rax
	cmpq	%rax, %rdi
	je	.L57
	movq	192(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L57:
	movq	%r13, %rdi
	call	_ZN9TiXmlNodeD2Ev@PLT
	addq	$248, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 56
	movq	%rbx, %rax
	popq	%rbx
	.cfi_def_cfa_offset 48
	popq	%rbp
	.cfi_def_cfa_offset 40
	popq	%r12
	.cfi_def_cfa_offset 32
	popq	%r13
	.cfi_def_cfa_offset 24
	popq	%r14
	.cfi_def_cfa_offset 16
	popq	%r15
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L54:
	.cfi_restore_state
	movq	%r12, %rdi
	call	_ZNKSt5ctypeIcE13_M_widen_initEv@PLT
	movq	(%r12), %rax
	leaq	_ZNKSt5ctypeIcE8do_widenEc(%rip), %rdx
	movl	$10, %esi
	movq	48(%rax), %rax
	cmpq	%rdx, %rax
	je	.L55
	movq	%r12, %rdi
	call	*%rax
	movsbl	%al, %esi
	jmp	.L55
.L63:
	call	_ZSt16__throw_bad_castv@PLT
.LEHE1:
.L60:
	movq	%rax, %rbx
	jmp	.L58
	.section	.gcc_except_table,"a",@progbits
.LLSDA5754:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSE5754-.LLSDACSB5754
.LLSDACSB5754:
	.uleb128 .LEHB0-.LFB5754
	.uleb128 .LEHE0-.LEHB0
	.uleb128 0
	.uleb128 0
	.uleb128 .LEHB1-.LFB5754
	.uleb128 .LEHE1-.LEHB1
	.uleb128 .L60-.LFB5754
	.uleb128 0
.LLSDACSE5754:
	.text
	.cfi_endproc
	.section	.text.unlikely
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDAC5754
	.type	_ZN18HalvoriaPlayerData15contentsForTypeERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEPN8platform7NSErrorE.cold, @function
_ZN18HalvoriaPlayerData15contentsForTypeERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEPN8platform7NSErrorE.cold:
.LFSB5754:
.L58:
	.cfi_def_cfa_offset 304
	.cfi_offset 3, -56
	.cfi_offset 6, -48
	.cfi_offset 12, -40
	.cfi_offset 13, -32
	.cfi_offset 14, -24
	.cfi_offset 15, -16
	movq	%r15, %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
	movq	%r13, %rdi
	call	_ZN13TiXmlDocumentD1Ev
	movq	%rbx, %rdi
.LEHB2:
	call	_Unwind_Resume@PLT
.LEHE2:
	.cfi_endproc
.LFE5754:
	.section	.gcc_except_table
.LLSDAC5754:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSEC5754-.LLSDACSBC5754
.LLSDACSBC5754:
	.uleb128 .LEHB2-.LCOLDB2
	.uleb128 .LEHE2-.LEHB2
	.uleb128 0
	.uleb128 0
.LLSDACSEC5754:
	.section	.text.unlikely
	.text
	.size	_ZN18HalvoriaPlayerData15contentsForTypeERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEPN8platform7NSErrorE, .-_ZN18HalvoriaPlayerData15contentsForTypeERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEPN8platform7NSErrorE
	.section	.text.unlikely
	.size	_ZN18HalvoriaPlayerData15contentsForTypeERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEPN8platform7NSErrorE.cold, .-_ZN18HalvoriaPlayerData15contentsForTypeERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEPN8platform7NSErrorE.cold
.LCOLDE2:
	.text
.LHOTE2:
	.section	.text._ZN13TiXmlDocumentD0Ev,"axG",@progbits,_ZN13TiXmlDocumentD5Ev,comdat
	.align 2
	.p2align 4
	.weak	_ZN13TiXmlDocumentD0Ev
	.type	_ZN13TiXmlDocumentD0Ev, @function
_ZN13TiXmlDocumentD0Ev:
.LFB4518:
	.cfi_startproc
	leaq	16+_ZTV13TiXmlDocument(%rip), %rax
	pushq	%rbx
	.cfi_def_cfa_offset 16
	.cfi_offset 3, -16
	movq	%rdi, %rbx
	movq	%rax, (%rdi)
	movq	112(%rdi), %rdi
	leaq	128(%rbx), %rax
	cmpq	%rax, %rdi
	je	.L65
	movq	128(%rbx), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L65:
	movq	%rbx, %rdi
	call	_ZN9TiXmlNodeD2Ev@PLT
	movq	%rbx, %rdi
	movl	$160, %esi
	popq	%rbx
	.cfi_def_cfa_offset 8
	jmp	_ZdlPvm@PLT
	.cfi_endproc
.LFE4518:
	.size	_ZN13TiXmlDocumentD0Ev, .-_ZN13TiXmlDocumentD0Ev
	.text
	.align 2
	.p2align 4
	.globl	_ZN18HalvoriaPlayerDataC2ERKN8platform5NSURLEP8halvoria
	.type	_ZN18HalvoriaPlayerDataC2ERKN8platform5NSURLEP8halvoria, @function
_ZN18HalvoriaPlayerDataC2ERKN8platform5NSURLEP8halvoria:
.LFB5747:
	.cfi_startproc
	pushq	%rbp
	.cfi_def_cfa_offset 16
	.cfi_offset 6, -16
	movq	%rdx, %rbp
	pushq	%rbx
	.cfi_def_cfa_offset 24
	.cfi_offset 3, -24
	movq	%rdi, %rbx
	subq	$8, %rsp
	.cfi_def_cfa_offset 32
	call	_ZN8platform10UIDocumentC2ERKNS_5NSURLE@PLT
	pxor	%xmm0, %xmm0
	leaq	16+_ZTV18HalvoriaPlayerData(%rip), %rax
	movq	%rbp, 56(%rbx)
	movq	%rax, (%rbx)
	movq	$0, 96(%rbx)
	movb	$0, 136(%rbx)
	movups	%xmm0, 64(%rbx)
	movups	%xmm0, 80(%rbx)
	addq	$8, %rsp
	.cfi_def_cfa_offset 24
	popq	%rbx
	.cfi_def_cfa_offset 16
	popq	%rbp
	.cfi_def_cfa_offset 8
	ret
	.cfi_endproc
.LFE5747:
	.size	_ZN18HalvoriaPlayerDataC2ERKN8platform5NSURLEP8halvoria, .-_ZN18HalvoriaPlayerDataC2ERKN8platform5NSURLEP8halvoria
	.globl	_ZN18HalvoriaPlayerDataC1ERKN8platform5NSURLEP8halvoria
	.set	_ZN18HalvoriaPlayerDataC1ERKN8platform5NSURLEP8halvoria,_ZN18HalvoriaPlayerDataC2ERKN8platform5NSURLEP8halvoria
	.section	.text.unlikely
	.align 2
.LCOLDB3:
	.text
.LHOTB3:
	.align 2
	.p2align 4
	.globl	_ZNK18HalvoriaPlayerData9xmlBufferB5cxx11Ev
	.type	_ZNK18HalvoriaPlayerData9xmlBufferB5cxx11Ev, @function
_ZNK18HalvoriaPlayerData9xmlBufferB5cxx11Ev:
.LFB5767:
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDA5767
	pushq	%r13
	.cfi_def_cfa_offset 16
	.cfi_offset 13, -16
	pushq	%r12
	.cfi_def_cfa_offset 24
	.cfi_offset 12, -24
	leaq	64(%rsi), %r12
	pushq	%rbp
	.cfi_def_cfa_offset 32
	.cfi_offset 6, -32
	movq	%rsi, %rbp
	pushq	%rbx
	.cfi_def_cfa_offset 40
	.cfi_offset 3, -40
	movq	%rdi, %rbx
	movq	%r12, %rdi
	subq	$24, %rsp
	.cfi_def_cfa_offset 64
	call	pthread_mutex_lock@PLT
	testl	%eax, %eax
	jne	.L86
	movzbl	136(%rbp), %eax
	movb	$0, 32(%rbx)
	testb	%al, %al
	jne	.L87
.L71:
	movq	%r12, %rdi
	call	pthread_mutex_unlock@PLT
	addq	$24, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 40
	movq	%rbx, %rax
	popq	%rbx
	.cfi_def_cfa_offset 32
	popq	%rbp
	.cfi_def_cfa_offset 24
	popq	%r12
	.cfi_def_cfa_offset 16
	popq	%r13
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L87:
	.cfi_restore_state
	leaq	16(%rbx), %rdi
	movq	%rdi, (%rbx)
	movq	104(%rbp), %r13
	movq	112(%rbp), %rbp
	movq	%rbp, 8(%rsp)
	cmpq	$15, %rbp
	ja	.L88
	cmpq	$1, %rbp
	jne	.L74
	movzbl	0(%r13), %eax
	movb	%al, 16(%rbx)
.L75:
	movq	%rbp, 8(%rbx)
	movb	$0, (%rdi,%rbp)
	movb	$1, 32(%rbx)
	jmp	.L71
	.p2align 4,,10
	.p2align 3
.L74:
	testq	%rbp, %rbp
	je	.L75
	jmp	.L73
	.p2align 4,,10
	.p2align 3
.L88:
	leaq	8(%rsp), %rsi
	xorl	%edx, %edx
	movq	%rbx, %rdi
.LEHB3:
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE9_M_createERmm@PLT
.LEHE3:
	movq	%rax, (%rbx)
	movq	%rax, %rdi
	movq	8(%rsp), %rax
	movq	%rax, 16(%rbx)
.L73:
	movq	%rbp, %rdx
	movq	%r13, %rsi
	call	memcpy@PLT
	movq	8(%rsp), %rbp
	movq	(%rbx), %rdi
	jmp	.L75
.L86:
	movl	%eax, %edi
.LEHB4:
	call	_ZSt20__throw_system_errori@PLT
.LEHE4:
.L77:
	movq	%rax, %rbx
	jmp	.L76
	.section	.gcc_except_table
.LLSDA5767:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSE5767-.LLSDACSB5767
.LLSDACSB5767:
	.uleb128 .LEHB3-.LFB5767
	.uleb128 .LEHE3-.LEHB3
	.uleb128 .L77-.LFB5767
	.uleb128 0
	.uleb128 .LEHB4-.LFB5767
	.uleb128 .LEHE4-.LEHB4
	.uleb128 0
	.uleb128 0
.LLSDACSE5767:
	.text
	.cfi_endproc
	.section	.text.unlikely
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDAC5767
	.type	_ZNK18HalvoriaPlayerData9xmlBufferB5cxx11Ev.cold, @function
_ZNK18HalvoriaPlayerData9xmlBufferB5cxx11Ev.cold:
.LFSB5767:
.L76:
	.cfi_def_cfa_offset 64
	.cfi_offset 3, -40
	.cfi_offset 6, -32
	.cfi_offset 12, -24
	.cfi_offset 13, -16
	movq	%r12, %rdi
	call	pthread_mutex_unlock@PLT
	movq	%rbx, %rdi
.LEHB5:
	call	_Unwind_Resume@PLT
.LEHE5:
	.cfi_endproc
.LFE5767:
	.section	.gcc_except_table
.LLSDAC5767:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSEC5767-.LLSDACSBC5767
.LLSDACSBC5767:
	.uleb128 .LEHB5-.LCOLDB3
	.uleb128 .LEHE5-.LEHB5
	.uleb128 0
	.uleb128 0
.LLSDACSEC5767:
	.section	.text.unlikely
	.text
	.size	_ZNK18HalvoriaPlayerData9xmlBufferB5cxx11Ev, .-_ZNK18HalvoriaPlayerData9xmlBufferB5cxx11Ev
	.section	.text.unlikely
	.size	_ZNK18HalvoriaPlayerData9xmlBufferB5cxx11Ev.cold, .-_ZNK18HalvoriaPlayerData9xmlBufferB5cxx11Ev.cold
.LCOLDE3:
	.text
.LHOTE3:
	.align 2
	.p2align 4
	.globl	_ZN18HalvoriaPlayerData12setXmlBufferESt8optionalINSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEE
	.type	_ZN18HalvoriaPlayerData12setXmlBufferESt8optionalINSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEE, @function
_ZN18HalvoriaPlayerData12setXmlBufferESt8optionalINSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEE:
.LFB5771:
	.cfi_startproc
	pushq	%r13
	.cfi_def_cfa_offset 16
	.cfi_offset 13, -16
	pushq	%r12
	.cfi_def_cfa_offset 24
	.cfi_offset 12, -24
	leaq	64(%rdi), %r12
	pushq	%rbp
	.cfi_def_cfa_offset 32
	.cfi_offset 6, -32
	movq	%rsi, %rbp
	pushq	%rbx
	.cfi_def_cfa_offset 40
	.cfi_offset 3, -40
	movq	%rdi, %rbx
	movq	%r12, %rdi
	subq	$8, %rsp
	.cfi_def_cfa_offset 48
	call	pthread_mutex_lock@PLT
	testl	%eax, %eax
	jne	.L118
	cmpb	$0, 136(%rbx)
	movzbl	32(%rbp), %eax
	je	.L91
	movq	104(%rbx), %rdi
	leaq	104(%rbx), %rcx
	leaq	120(%rbx), %rdx
	testb	%al, %al
	jne	.L119
	movb	$0, 136(%rbx)
	cmpq	%rdi, %rdx
	je	.L101
	movq	120(%rbx), %rsi
	addq	$1, %rsi
	call	_ZdlPvm@PLT
	jmp	.L101
	.p2align 4,,10
	.p2align 3
.L91:
	testb	%al, %al
	jne	.L120
.L101:
	addq	$8, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 40
	movq	%r12, %rdi
	popq	%rbx
	.cfi_def_cfa_offset 32
	popq	%rbp
	.cfi_def_cfa_offset 24
	popq	%r12
	.cfi_def_cfa_offset 16
	popq	%r13
	.cfi_def_cfa_offset 8
	jmp	pthread_mutex_unlock@PLT
	.p2align 4,,10
	.p2align 3
.L120:
	.cfi_restore_state
	leaq	120(%rbx), %rdi
	leaq	16(%rbp), %r13
	movq	8(%rbp), %rax
	movq	%rdi, 104(%rbx)
	movq	0(%rbp), %rdx
	cmpq	%r13, %rdx
	je	.L121
	movq	%rdx, 104(%rbx)
	movq	16(%rbp), %rdx
	movq	%rdx, 120(%rbx)
.L105:
	movq	%rax, 112(%rbx)
	movq	%r13, 0(%rbp)
	movq	$0, 8(%rbp)
	movb	$0, 16(%rbp)
	movb	$1, 136(%rbx)
	jmp	.L101
	.p2align 4,,10
	.p2align 3
.L121:
	leaq	1(%rax), %rdx
	movq	$-1, %rax
	testq	%rdx, %rdx
	je	.L105
	movq	%r13, %rsi
	call	memcpy@PLT
	movq	8(%rbp), %rax
	jmp	.L105
	.p2align 4,,10
	.p2align 3
.L119:
	movq	0(%rbp), %rsi
	leaq	16(%rbp), %rax
	cmpq	%rax, %rsi
	je	.L122
	movq	8(%rbp), %rcx
	cmpq	%rdi, %rdx
	je	.L123
	movq	%rsi, 104(%rbx)
	movq	120(%rbx), %rdx
	movq	%rcx, 112(%rbx)
	movq	16(%rbp), %rcx
	movq	%rcx, 120(%rbx)
	testq	%rdi, %rdi
	je	.L99
	movq	%rdi, 0(%rbp)
	movq	%rdx, 16(%rbp)
.L95:
	movq	$0, 8(%rbp)
	movb	$0, (%rdi)
	jmp	.L101
	.p2align 4,,10
	.p2align 3
.L122:
	cmpq	%rcx, %rbp
	je	.L100
	movq	8(%rbp), %rdx
	testq	%rdx, %rdx
	je	.L96
	cmpq	$1, %rdx
	je	.L124
	call	memcpy@PLT
	movq	8(%rbp), %rdx
	movq	104(%rbx), %rdi
.L96:
	movq	%rdx, 112(%rbx)
	movb	$0, (%rdi,%rdx)
	movq	0(%rbp), %rdi
	jmp	.L95
	.p2align 4,,10
	.p2align 3
.L123:
	movq	%rsi, 104(%rbx)
	movq	%rcx, 112(%rbx)
	movq	16(%rbp), %rdx
	movq	%rdx, 120(%rbx)
.L99:
	movq	%rax, 0(%rbp)
.L100:
	movq	%rax, %rdi
	jmp	.L95
.L124:
	movzbl	16(%rbp), %eax
	movb	%al, (%rdi)
	movq	8(%rbp), %rdx
	movq	104(%rbx), %rdi
	jmp	.L96
.L118:
	movl	%eax, %edi
	call	_ZSt20__throw_system_errori@PLT
	.cfi_endproc
.LFE5771:
	.size	_ZN18HalvoriaPlayerData12setXmlBufferESt8optionalINSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEE, .-_ZN18HalvoriaPlayerData12setXmlBufferESt8optionalINSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEE
	.section	.rodata.str1.1
.LC4:
	.string	"loadFromContents: %s"
.LC5:
	.string	"Empty Content!"
	.section	.text.unlikely
	.align 2
.LCOLDB6:
	.text
.LHOTB6:
	.align 2
	.p2align 4
	.globl	_ZN18HalvoriaPlayerData16loadFromContentsERKN8platform6NSDataERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEPNS0_7NSErrorE
	.type	_ZN18HalvoriaPlayerData16loadFromContentsERKN8platform6NSDataERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEPNS0_7NSErrorE, @function
_ZN18HalvoriaPlayerData16loadFromContentsERKN8platform6NSDataERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEPNS0_7NSErrorE:
.LFB5749:
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDA5749
	pushq	%r13
	.cfi_def_cfa_offset 16
	.cfi_offset 13, -16
	pushq	%r12
	.cfi_def_cfa_offset 24
	.cfi_offset 12, -24
	pushq	%rbp
	.cfi_def_cfa_offset 32
	.cfi_offset 6, -32
	movq	%rdi, %rbp
	pushq	%rbx
	.cfi_def_cfa_offset 40
	.cfi_offset 3, -40
	movq	%rsi, %rbx
	subq	$56, %rsp
	.cfi_def_cfa_offset 96
	movq	%rsp, %r12
	movq	%r12, %rdi
.LEHB6:
	call	_ZNK8platform6NSData11descriptionB5cxx11Ev@PLT
.LEHE6:
	movq	(%rsp), %rsi
	leaq	.LC4(%rip), %rdi
	xorl	%eax, %eax
.LEHB7:
	call	_ZN8platform5NSLogEPKcz@PLT
.LEHE7:
	movq	(%rsp), %rdi
	leaq	16(%rsp), %r13
	cmpq	%r13, %rdi
	je	.L126
	movq	16(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L126:
	movq	8(%rbx), %rdx
	movq	(%rbx), %rsi
	cmpq	%rdx, %rsi
	je	.L127
	subq	%rsi, %rdx
	movq	%r12, %rdi
	movl	$4, %ecx
.LEHB8:
	call	_ZN8platform15stringWithBytesB5cxx11EPKvmNS_16NSStringEncodingE@PLT
.LEHE8:
	movq	%r12, %rsi
	movq	%rbp, %rdi
.LEHB9:
	call	_ZN18HalvoriaPlayerData12setXmlBufferESt8optionalINSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEE
.LEHE9:
	cmpb	$0, 32(%rsp)
	jne	.L139
.L137:
	addq	$56, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 40
	movl	$1, %eax
	popq	%rbx
	.cfi_def_cfa_offset 32
	popq	%rbp
	.cfi_def_cfa_offset 24
	popq	%r12
	.cfi_def_cfa_offset 16
	popq	%r13
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L139:
	.cfi_restore_state
	movq	(%rsp), %rdi
	movb	$0, 32(%rsp)
	cmpq	%r13, %rdi
	je	.L137
	movq	16(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
	addq	$56, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 40
	movl	$1, %eax
	popq	%rbx
	.cfi_def_cfa_offset 32
	popq	%rbp
	.cfi_def_cfa_offset 24
	popq	%r12
	.cfi_def_cfa_offset 16
	popq	%r13
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L127:
	.cfi_restore_state
	xorl	%eax, %eax
	leaq	.LC5(%rip), %rdi
.LEHB10:
	call	_ZN8platform5NSLogEPKcz@PLT
.LEHE10:
	addq	$56, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 40
	movl	$1, %eax
	popq	%rbx
	.cfi_def_cfa_offset 32
	popq	%rbp
	.cfi_def_cfa_offset 24
	popq	%r12
	.cfi_def_cfa_offset 16
	popq	%r13
	.cfi_def_cfa_offset 8
	ret
.L135:
	.cfi_restore_state
	movq	%rax, %rbx
	jmp	.L132
.L136:
	movq	%rax, %rbx
	jmp	.L133
	.section	.gcc_except_table
.LLSDA5749:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSE5749-.LLSDACSB5749
.LLSDACSB5749:
	.uleb128 .LEHB6-.LFB5749
	.uleb128 .LEHE6-.LEHB6
	.uleb128 0
	.uleb128 0
	.uleb128 .LEHB7-.LFB5749
	.uleb128 .LEHE7-.LEHB7
	.uleb128 .L135-.LFB5749
	.uleb128 0
	.uleb128 .LEHB8-.LFB5749
	.uleb128 .LEHE8-.LEHB8
	.uleb128 0
	.uleb128 0
	.uleb128 .LEHB9-.LFB5749
	.uleb128 .LEHE9-.LEHB9
	.uleb128 .L136-.LFB5749
	.uleb128 0
	.uleb128 .LEHB10-.LFB5749
	.uleb128 .LEHE10-.LEHB10
	.uleb128 0
	.uleb128 0
.LLSDACSE5749:
	.text
	.cfi_endproc
	.section	.text.unlikely
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDAC5749
	.type	_ZN18HalvoriaPlayerData16loadFromContentsERKN8platform6NSDataERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEPNS0_7NSErrorE.cold, @function
_ZN18HalvoriaPlayerData16loadFromContentsERKN8platform6NSDataERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEPNS0_7NSErrorE.cold:
.LFSB5749:
.L132:
	.cfi_def_cfa_offset 96
	.cfi_offset 3, -40
	.cfi_offset 6, -32
	.cfi_offset 12, -24
	.cfi_offset 13, -16
	movq	%r12, %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
	movq	%rbx, %rdi
.LEHB11:
	call	_Unwind_Resume@PLT
.L133:
	cmpb	$0, 32(%rsp)
	je	.L134
	movq	%r12, %rdi
	movb	$0, 32(%rsp)
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
.L134:
	movq	%rbx, %rdi
	call	_Unwind_Resume@PLT
.LEHE11:
	.cfi_endproc
.LFE5749:
	.section	.gcc_except_table
.LLSDAC5749:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSEC5749-.LLSDACSBC5749
.LLSDACSBC5749:
	.uleb128 .LEHB11-.LCOLDB6
	.uleb128 .LEHE11-.LEHB11
	.uleb128 0
	.uleb128 0
.LLSDACSEC5749:
	.section	.text.unlikely
	.text
	.size	_ZN18HalvoriaPlayerData16loadFromContentsERKN8platform6NSDataERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEPNS0_7NSErrorE, .-_ZN18HalvoriaPlayerData16loadFromContentsERKN8platform6NSDataERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEPNS0_7NSErrorE
	.section	.text.unlikely
	.size	_ZN18HalvoriaPlayerData16loadFromContentsERKN8platform6NSDataERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEPNS0_7NSErrorE.cold, .-_ZN18HalvoriaPlayerData16loadFromContentsERKN8platform6NSDataERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEPNS0_7NSErrorE.cold
.LCOLDE6:
	.text
.LHOTE6:
	.section	.rodata.str1.8,"aMS",@progbits,1
	.align 8
.LC7:
	.string	"URLForUbiquityContainerIdentifier:"
	.section	.rodata.str1.1
.LC8:
	.string	"No iCloud support"
.LC9:
	.string	"iCloud supported"
.LC10:
	.string	"iCloud access at %s"
.LC11:
	.string	"No iCloud access"
	.section	.text.unlikely
.LCOLDB12:
	.text
.LHOTB12:
	.p2align 4
	.globl	_Z17cloudContainerURLb
	.type	_Z17cloudContainerURLb, @function
_Z17cloudContainerURLb:
.LFB5776:
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDA5776
	pushq	%r15
	.cfi_def_cfa_offset 16
	.cfi_offset 15, -16
	pushq	%r14
	.cfi_def_cfa_offset 24
	.cfi_offset 14, -24
	pushq	%r13
	.cfi_def_cfa_offset 32
	.cfi_offset 13, -32
	pushq	%r12
	.cfi_def_cfa_offset 40
	.cfi_offset 12, -40
	movl	%esi, %r12d
	pushq	%rbp
	.cfi_def_cfa_offset 48
	.cfi_offset 6, -48
	pushq	%rbx
	.cfi_def_cfa_offset 56
	.cfi_offset 3, -56
	movq	%rdi, %rbx
	subq	$56, %rsp
	.cfi_def_cfa_offset 112
.LEHB12:
	call	_ZN8platform13NSFileManager14defaultManagerEv@PLT
	movq	%rsp, %r14
	leaq	16(%rsp), %r15
	leaq	34+.LC7(%rip), %rdx
	movq	%rax, %rbp
	leaq	-34(%rdx), %rsi
	movq	%r14, %rdi
	movq	%r15, (%rsp)
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructIPKcEEvT_S8_St20forward_iterator_tag.isra.0
.LEHE12:
	movq	%r14, %rsi
	movq	%rbp, %rdi
.LEHB13:
	call	_ZNK8platform13NSFileManager18respondsToSelectorERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE@PLT
.LEHE13:
	movq	(%rsp), %rdi
	movl	%eax, %r13d
	cmpq	%r15, %rdi
	je	.L141
	movq	16(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L141:
	testb	%r13b, %r13b
	jne	.L142
	testb	%r12b, %r12b
	jne	.L164
.L143:
	movb	$0, 32(%rbx)
.L140:
	addq	$56, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 56
	movq	%rbx, %rax
	popq	%rbx
	.cfi_def_cfa_offset 48
	popq	%rbp
	.cfi_def_cfa_offset 40
	popq	%r12
	.cfi_def_cfa_offset 32
	popq	%r13
	.cfi_def_cfa_offset 24
	popq	%r14
	.cfi_def_cfa_offset 16
	popq	%r15
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L142:
	.cfi_restore_state
	testb	%r12b, %r12b
	jne	.L145
	xorl	%edx, %edx
	movq	%rbp, %rsi
	movq	%r14, %rdi
.LEHB14:
	call	_ZNK8platform13NSFileManager33URLForUbiquityContainerIdentifierEPKc@PLT
.L146:
	cmpb	$0, 32(%rsp)
	movb	$0, 32(%rbx)
	je	.L140
	movq	(%rsp), %rax
	leaq	16(%rbx), %rdi
	movq	8(%rsp), %rbp
	movq	%rdi, (%rbx)
	cmpq	%r15, %rax
	je	.L165
	movq	%rax, (%rbx)
	movq	16(%rsp), %rax
	movq	%rax, 16(%rbx)
.L151:
	movq	%rbp, 8(%rbx)
	movb	$1, 32(%rbx)
	jmp	.L140
	.p2align 4,,10
	.p2align 3
.L145:
	xorl	%eax, %eax
	leaq	.LC9(%rip), %rdi
	call	_ZN8platform5NSLogEPKcz@PLT
	xorl	%edx, %edx
	movq	%rbp, %rsi
	movq	%r14, %rdi
	call	_ZNK8platform13NSFileManager33URLForUbiquityContainerIdentifierEPKc@PLT
.LEHE14:
	cmpb	$0, 32(%rsp)
	je	.L147
	movq	(%rsp), %rsi
	leaq	.LC10(%rip), %rdi
	xorl	%eax, %eax
.LEHB15:
	call	_ZN8platform5NSLogEPKcz@PLT
	jmp	.L146
	.p2align 4,,10
	.p2align 3
.L147:
	leaq	.LC11(%rip), %rdi
	xorl	%eax, %eax
	call	_ZN8platform5NSLogEPKcz@PLT
.LEHE15:
	jmp	.L146
	.p2align 4,,10
	.p2align 3
.L164:
	leaq	.LC8(%rip), %rdi
	xorl	%eax, %eax
.LEHB16:
	call	_ZN8platform5NSLogEPKcz@PLT
.LEHE16:
	jmp	.L143
	.p2align 4,,10
	.p2align 3
.L165:
	movq	%rbp, %rdx
	addq	$1, %rdx
	je	.L151
	movq	%r15, %rsi
	call	memcpy@PLT
	jmp	.L151
.L156:
	movq	%rax, %rbx
	jmp	.L153
.L155:
	movq	%rax, %rbx
	jmp	.L152
	.section	.gcc_except_table
.LLSDA5776:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSE5776-.LLSDACSB5776
.LLSDACSB5776:
	.uleb128 .LEHB12-.LFB5776
	.uleb128 .LEHE12-.LEHB12
	.uleb128 0
	.uleb128 0
	.uleb128 .LEHB13-.LFB5776
	.uleb128 .LEHE13-.LEHB13
	.uleb128 .L155-.LFB5776
	.uleb128 0
	.uleb128 .LEHB14-.LFB5776
	.uleb128 .LEHE14-.LEHB14
	.uleb128 0
	.uleb128 0
	.uleb128 .LEHB15-.LFB5776
	.uleb128 .LEHE15-.LEHB15
	.uleb128 .L156-.LFB5776
	.uleb128 0
	.uleb128 .LEHB16-.LFB5776
	.uleb128 .LEHE16-.LEHB16
	.uleb128 0
	.uleb128 0
.LLSDACSE5776:
	.text
	.cfi_endproc
	.section	.text.unlikely
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDAC5776
	.type	_Z17cloudContainerURLb.cold, @function
_Z17cloudContainerURLb.cold:
.LFSB5776:
.L153:
	.cfi_def_cfa_offset 112
	.cfi_offset 3, -56
	.cfi_offset 6, -48
	.cfi_offset 12, -40
	.cfi_offset 13, -32
	.cfi_offset 14, -24
	.cfi_offset 15, -16
	cmpb	$0, 32(%rsp)
	je	.L154
	movq	%r14, %rdi
	movb	$0, 32(%rsp)
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
.L154:
	movq	%rbx, %rdi
.LEHB17:
	call	_Unwind_Resume@PLT
.L152:
	movq	%r14, %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
	movq	%rbx, %rdi
	call	_Unwind_Resume@PLT
.LEHE17:
	.cfi_endproc
.LFE5776:
	.section	.gcc_except_table
.LLSDAC5776:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSEC5776-.LLSDACSBC5776
.LLSDACSBC5776:
	.uleb128 .LEHB17-.LCOLDB12
	.uleb128 .LEHE17-.LEHB17
	.uleb128 0
	.uleb128 0
.LLSDACSEC5776:
	.section	.text.unlikely
	.text
	.size	_Z17cloudContainerURLb, .-_Z17cloudContainerURLb
	.section	.text.unlikely
	.size	_Z17cloudContainerURLb.cold, .-_Z17cloudContainerURLb.cold
.LCOLDE12:
	.text
.LHOTE12:
	.section	.rodata.str1.1
.LC13:
	.string	"%splayerdata.xml"
	.section	.text.unlikely
.LCOLDB14:
	.text
.LHOTB14:
	.p2align 4
	.globl	_Z18cloudPlayerFileURLRKN8platform5NSURLE
	.type	_Z18cloudPlayerFileURLRKN8platform5NSURLE, @function
_Z18cloudPlayerFileURLRKN8platform5NSURLE:
.LFB5790:
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDA5790
	pushq	%rbp
	.cfi_def_cfa_offset 16
	.cfi_offset 6, -16
	xorl	%eax, %eax
	pushq	%rbx
	.cfi_def_cfa_offset 24
	.cfi_offset 3, -24
	movq	%rdi, %rbx
	subq	$40, %rsp
	.cfi_def_cfa_offset 64
	movq	(%rsi), %rdx
	leaq	.LC13(%rip), %rsi
	movq	%rsp, %rbp
	movq	%rbp, %rdi
.LEHB18:
	call	_ZN8platform16stringWithFormatB5cxx11EPKcz@PLT
.LEHE18:
	movq	%rbp, %rsi
	movq	%rbx, %rdi
.LEHB19:
	call	_ZN8platform5NSURL13URLWithStringERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE@PLT
.LEHE19:
	movq	(%rsp), %rdi
	leaq	16(%rsp), %rax
	cmpq	%rax, %rdi
	je	.L166
	movq	16(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L166:
	addq	$40, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 24
	movq	%rbx, %rax
	popq	%rbx
	.cfi_def_cfa_offset 16
	popq	%rbp
	.cfi_def_cfa_offset 8
	ret
.L169:
	.cfi_restore_state
	movq	%rax, %rbx
	jmp	.L168
	.section	.gcc_except_table
.LLSDA5790:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSE5790-.LLSDACSB5790
.LLSDACSB5790:
	.uleb128 .LEHB18-.LFB5790
	.uleb128 .LEHE18-.LEHB18
	.uleb128 0
	.uleb128 0
	.uleb128 .LEHB19-.LFB5790
	.uleb128 .LEHE19-.LEHB19
	.uleb128 .L169-.LFB5790
	.uleb128 0
.LLSDACSE5790:
	.text
	.cfi_endproc
	.section	.text.unlikely
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDAC5790
	.type	_Z18cloudPlayerFileURLRKN8platform5NSURLE.cold, @function
_Z18cloudPlayerFileURLRKN8platform5NSURLE.cold:
.LFSB5790:
.L168:
	.cfi_def_cfa_offset 64
	.cfi_offset 3, -24
	.cfi_offset 6, -16
	movq	%rbp, %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
	movq	%rbx, %rdi
.LEHB20:
	call	_Unwind_Resume@PLT
.LEHE20:
	.cfi_endproc
.LFE5790:
	.section	.gcc_except_table
.LLSDAC5790:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSEC5790-.LLSDACSBC5790
.LLSDACSBC5790:
	.uleb128 .LEHB20-.LCOLDB14
	.uleb128 .LEHE20-.LEHB20
	.uleb128 0
	.uleb128 0
.LLSDACSEC5790:
	.section	.text.unlikely
	.text
	.size	_Z18cloudPlayerFileURLRKN8platform5NSURLE, .-_Z18cloudPlayerFileURLRKN8platform5NSURLE
	.section	.text.unlikely
	.size	_Z18cloudPlayerFileURLRKN8platform5NSURLE.cold, .-_Z18cloudPlayerFileURLRKN8platform5NSURLE.cold
.LCOLDE14:
	.text
.LHOTE14:
	.section	.text._ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE24_M_release_last_use_coldEv,"axG",@progbits,_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE24_M_release_last_use_coldEv,comdat
	.align 2
	.p2align 4
	.weak	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE24_M_release_last_use_coldEv
	.type	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE24_M_release_last_use_coldEv, @function
_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE24_M_release_last_use_coldEv:
.LFB5841:
	.cfi_startproc
	pushq	%rbx
	.cfi_def_cfa_offset 16
	.cfi_offset 3, -16
	movq	(%rdi), %rax
	movq	%rdi, %rbx
	call	*16(%rax)
	cmpb	$0, __libc_single_threaded(%rip)
	je	.L172
	movl	12(%rbx), %eax
	leal	-1(%rax), %edx
	movl	%edx, 12(%rbx)
.L173:
	cmpl	$1, %eax
	je	.L176
	popq	%rbx
	.cfi_remember_state
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L176:
	.cfi_restore_state
	movq	(%rbx), %rax
	movq	%rbx, %rdi
	popq	%rbx
	.cfi_remember_state
	.cfi_def_cfa_offset 8
	movq	24(%rax), %rax
	jmp	*%rax
	.p2align 4,,10
	.p2align 3
.L172:
	.cfi_restore_state
	movl	$-1, %eax
	lock xaddl	%eax, 12(%rbx)
	jmp	.L173
	.cfi_endproc
.LFE5841:
	.size	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE24_M_release_last_use_coldEv, .-_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE24_M_release_last_use_coldEv
	.section	.text._ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_releaseEv,"axG",@progbits,_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_releaseEv,comdat
	.align 2
	.p2align 4
	.weak	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_releaseEv
	.type	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_releaseEv, @function
_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_releaseEv:
.LFB1158:
	.cfi_startproc
	movabsq	$4294967297, %rax
	movq	8(%rdi), %rdx
	cmpq	%rax, %rdx
	je	.L185
	cmpb	$0, __libc_single_threaded(%rip)
	je	.L179
	movl	8(%rdi), %eax
	leal	-1(%rax), %edx
	movl	%edx, 8(%rdi)
.L180:
	cmpl	$1, %eax
	je	.L186
	ret
	.p2align 4,,10
	.p2align 3
.L179:
	leaq	8(%rdi), %rcx
	movl	$-1, %eax
	lock xaddl	%eax, (%rcx)
	jmp	.L180
	.p2align 4,,10
	.p2align 3
.L185:
	subq	$24, %rsp
	.cfi_def_cfa_offset 32
	movq	(%rdi), %rax
	movq	$0, 8(%rdi)
	movq	%rdi, 8(%rsp)
	call	*16(%rax)
	movq	8(%rsp), %rdi
	movq	(%rdi), %rax
	movq	24(%rax), %rax
	addq	$24, %rsp
	.cfi_def_cfa_offset 8
	jmp	*%rax
	.p2align 4,,10
	.p2align 3
.L186:
	jmp	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE24_M_release_last_use_coldEv
	.cfi_endproc
.LFE1158:
	.size	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_releaseEv, .-_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_releaseEv
	.text
	.p2align 4
	.type	_ZNSt17_Function_handlerIFvbEZ19openCloudPlayerDataR8halvoriaRKN8platform5NSURLESt10shared_ptrI11XmlSettingsES9_EUlbE_E10_M_managerERSt9_Any_dataRKSC_St18_Manager_operation, @function
_ZNSt17_Function_handlerIFvbEZ19openCloudPlayerDataR8halvoriaRKN8platform5NSURLESt10shared_ptrI11XmlSettingsES9_EUlbE_E10_M_managerERSt9_Any_dataRKSC_St18_Manager_operation:
.LFB6586:
	.cfi_startproc
	pushq	%rbp
	.cfi_def_cfa_offset 16
	.cfi_offset 6, -16
	pushq	%rbx
	.cfi_def_cfa_offset 24
	.cfi_offset 3, -24
	movq	%rdi, %rbx
	subq	$8, %rsp
	.cfi_def_cfa_offset 32
	testl	%edx, %edx
	je	.L188
	cmpl	$1, %edx
	je	.L189
	cmpl	$2, %edx
	je	.L192
	cmpl	$3, %edx
	jne	.L191
	movq	(%rdi), %rbx
	testq	%rbx, %rbx
	je	.L191
	movq	48(%rbx), %rbp
	testq	%rbp, %rbp
	je	.L201
	movq	8(%rbp), %rdx
	leaq	8(%rbp), %rcx
	movabsq	$4294967297, %rax
	cmpq	%rax, %rdx
	je	.L232
	cmpb	$0, __libc_single_threaded(%rip)
	je	.L203
	movl	8(%rbp), %eax
	leal	-1(%rax), %edx
	movl	%edx, 8(%rbp)
.L204:
	cmpl	$1, %eax
	je	.L233
.L201:
	movq	32(%rbx), %rbp
	testq	%rbp, %rbp
	je	.L207
	movq	8(%rbp), %rdx
	leaq	8(%rbp), %rcx
	movabsq	$4294967297, %rax
	cmpq	%rax, %rdx
	je	.L234
	cmpb	$0, __libc_single_threaded(%rip)
	je	.L209
	movl	8(%rbp), %eax
	leal	-1(%rax), %edx
	movl	%edx, 8(%rbp)
.L210:
	cmpl	$1, %eax
	je	.L235
.L207:
	movq	16(%rbx), %rbp
	testq	%rbp, %rbp
	je	.L213
	movq	8(%rbp), %rdx
	leaq	8(%rbp), %rcx
	movabsq	$4294967297, %rax
	cmpq	%rax, %rdx
	je	.L236
	cmpb	$0, __libc_single_threaded(%rip)
	je	.L215
	movl	8(%rbp), %eax
	leal	-1(%rax), %edx
	movl	%edx, 8(%rbp)
.L216:
	cmpl	$1, %eax
	je	.L237
.L213:
	movl	$56, %esi
	movq	%rbx, %rdi
	call	_ZdlPvm@PLT
.L191:
	addq	$8, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 24
	xorl	%eax, %eax
	popq	%rbx
	.cfi_def_cfa_offset 16
	popq	%rbp
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L188:
	.cfi_restore_state
	leaq	_ZTIZ19openCloudPlayerDataR8halvoriaRKN8platform5NSURLESt10shared_ptrI11XmlSettingsES7_EUlbE_(%rip), %rax
	movq	%rax, (%rdi)
	addq	$8, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 24
	xorl	%eax, %eax
	popq	%rbx
	.cfi_def_cfa_offset 16
	popq	%rbp
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L189:
	.cfi_restore_state
	movq	(%rsi), %rax
	movq	%rax, (%rdi)
	addq	$8, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 24
	xorl	%eax, %eax
	popq	%rbx
	.cfi_def_cfa_offset 16
	popq	%rbp
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L192:
	.cfi_restore_state
	movq	(%rsi), %rbp
	movl	$56, %edi
	call	_Znwm@PLT
	movdqu	0(%rbp), %xmm0
	movups	%xmm0, (%rax)
	movq	16(%rbp), %rdx
	movq	%rdx, 16(%rax)
	testq	%rdx, %rdx
	je	.L194
	cmpb	$0, __libc_single_threaded(%rip)
	je	.L195
	addl	$1, 8(%rdx)
.L194:
	movdqu	24(%rbp), %xmm1
	movq	32(%rbp), %rdx
	movups	%xmm1, 24(%rax)
	testq	%rdx, %rdx
	je	.L196
	cmpb	$0, __libc_single_threaded(%rip)
	je	.L197
	addl	$1, 8(%rdx)
.L196:
	movdqu	40(%rbp), %xmm2
	movups	%xmm2, 40(%rax)
	movq	48(%rax), %rdx
	testq	%rdx, %rdx
	je	.L198
	cmpb	$0, __libc_single_threaded(%rip)
	je	.L199
	addl	$1, 8(%rdx)
.L198:
	movq	%rax, (%rbx)
	jmp	.L191
	.p2align 4,,10
	.p2align 3
.L197:
	lock addl	$1, 8(%rdx)
	jmp	.L196
	.p2align 4,,10
	.p2align 3
.L195:
	lock addl	$1, 8(%rdx)
	jmp	.L194
	.p2align 4,,10
	.p2align 3
.L199:
	lock addl	$1, 8(%rdx)
	jmp	.L198
.L209:
	movl	$-1, %eax
	lock xaddl	%eax, (%rcx)
	jmp	.L210
.L203:
	movl	$-1, %eax
	lock xaddl	%eax, (%rcx)
	jmp	.L204
.L215:
	movl	$-1, %eax
	lock xaddl	%eax, (%rcx)
	jmp	.L216
.L234:
	movq	0(%rbp), %rax
	movq	%rbp, %rdi
	movq	$0, 8(%rbp)
	call	*16(%rax)
	movq	0(%rbp), %rax
	movq	%rbp, %rdi
	call	*24(%rax)
	jmp	.L207
.L232:
	movq	0(%rbp), %rax
	movq	%rbp, %rdi
	movq	$0, 8(%rbp)
	call	*16(%rax)
	movq	0(%rbp), %rax
	movq	%rbp, %rdi
	call	*24(%rax)
	jmp	.L201
.L236:
	movq	0(%rbp), %rax
	movq	%rbp, %rdi
	movq	$0, 8(%rbp)
	call	*16(%rax)
	movq	0(%rbp), %rax
	movq	%rbp, %rdi
	call	*24(%rax)
	jmp	.L213
.L233:
	movq	%rbp, %rdi
	call	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE24_M_release_last_use_coldEv
	jmp	.L201
.L235:
	movq	%rbp, %rdi
	call	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE24_M_release_last_use_coldEv
	jmp	.L207
.L237:
	movq	%rbp, %rdi
	call	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE24_M_release_last_use_coldEv
	jmp	.L213
	.cfi_endproc
.LFE6586:
	.size	_ZNSt17_Function_handlerIFvbEZ19openCloudPlayerDataR8halvoriaRKN8platform5NSURLESt10shared_ptrI11XmlSettingsES9_EUlbE_E10_M_managerERSt9_Any_dataRKSC_St18_Manager_operation, .-_ZNSt17_Function_handlerIFvbEZ19openCloudPlayerDataR8halvoriaRKN8platform5NSURLESt10shared_ptrI11XmlSettingsES9_EUlbE_E10_M_managerERSt9_Any_dataRKSC_St18_Manager_operation
	.section	.text._ZNSt15__allocated_ptrISaISt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EEEED2Ev,"axG",@progbits,_ZNSt15__allocated_ptrISaISt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EEEED5Ev,comdat
	.align 2
	.p2align 4
	.weak	_ZNSt15__allocated_ptrISaISt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EEEED2Ev
	.type	_ZNSt15__allocated_ptrISaISt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EEEED2Ev, @function
_ZNSt15__allocated_ptrISaISt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EEEED2Ev:
.LFB6842:
	.cfi_startproc
	movq	8(%rdi), %rdi
	testq	%rdi, %rdi
	je	.L238
	movl	$160, %esi
	jmp	_ZdlPvm@PLT
	.p2align 4,,10
	.p2align 3
.L238:
	ret
	.cfi_endproc
.LFE6842:
	.size	_ZNSt15__allocated_ptrISaISt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EEEED2Ev, .-_ZNSt15__allocated_ptrISaISt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EEEED2Ev
	.weak	_ZNSt15__allocated_ptrISaISt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EEEED1Ev
	.set	_ZNSt15__allocated_ptrISaISt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EEEED1Ev,_ZNSt15__allocated_ptrISaISt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EEEED2Ev
	.section	.text.unlikely
.LCOLDB18:
	.text
.LHOTB18:
	.p2align 4
	.globl	_Z21savePlayerDataToCloudR8halvoria
	.type	_Z21savePlayerDataToCloudR8halvoria, @function
_Z21savePlayerDataToCloudR8halvoria:
.LFB5829:
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDA5829
	cmpb	$0, 104(%rdi)
	jne	.L290
	ret
	.p2align 4,,10
	.p2align 3
.L290:
	pushq	%r14
	.cfi_def_cfa_offset 16
	.cfi_offset 14, -16
	xorl	%esi, %esi
	pushq	%r13
	.cfi_def_cfa_offset 24
	.cfi_offset 13, -24
	pushq	%r12
	.cfi_def_cfa_offset 32
	.cfi_offset 12, -32
	pushq	%rbp
	.cfi_def_cfa_offset 40
	.cfi_offset 6, -40
	pushq	%rbx
	.cfi_def_cfa_offset 48
	.cfi_offset 3, -48
	movq	%rdi, %rbx
	subq	$144, %rsp
	.cfi_def_cfa_offset 192
	leaq	48(%rsp), %r12
	movq	%r12, %rdi
.LEHB21:
	call	_Z17cloudContainerURLb
.LEHE21:
	cmpb	$0, 80(%rsp)
	je	.L240
	leaq	96(%rsp), %r13
	movq	%r12, %rsi
	movq	%r13, %rdi
.LEHB22:
	call	_Z18cloudPlayerFileURLRKN8platform5NSURLE
.LEHE22:
	cmpb	$0, 128(%rsp)
	jne	.L244
	cmpb	$0, 80(%rsp)
	je	.L240
.L245:
	movq	48(%rsp), %rdi
	leaq	64(%rsp), %rax
	movb	$0, 80(%rsp)
	cmpq	%rax, %rdi
	je	.L240
	movq	64(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L240:
	addq	$144, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 48
	popq	%rbx
	.cfi_def_cfa_offset 40
	popq	%rbp
	.cfi_def_cfa_offset 32
	popq	%r12
	.cfi_def_cfa_offset 24
	popq	%r13
	.cfi_def_cfa_offset 16
	popq	%r14
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L244:
	.cfi_restore_state
	movl	$160, %edi
.LEHB23:
	call	_Znwm@PLT
.LEHE23:
	movq	%rax, %rbp
	leaq	15(%rsp), %rax
	movq	%r13, %rsi
	movq	%rax, 16(%rsp)
	movq	.LC15(%rip), %rax
	leaq	16(%rbp), %r14
	movq	%r14, %rdi
	movq	%rbp, 24(%rsp)
	movq	%rax, 8(%rbp)
	leaq	16+_ZTVSt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EE(%rip), %rax
	movq	%rax, 0(%rbp)
.LEHB24:
	call	_ZN8platform10UIDocumentC2ERKNS_5NSURLE@PLT
.LEHE24:
	leaq	16+_ZTV18HalvoriaPlayerData(%rip), %rax
	pxor	%xmm0, %xmm0
	movq	%rbx, 72(%rbp)
	movq	%rax, 16(%rbp)
	movq	32(%rbp), %rax
	movq	$0, 112(%rbp)
	movb	$0, 152(%rbp)
	movups	%xmm0, 80(%rbp)
	movups	%xmm0, 96(%rbp)
	testq	%rax, %rax
	je	.L248
	movl	8(%rax), %eax
	testl	%eax, %eax
	je	.L248
.L251:
	pxor	%xmm0, %xmm0
	leaq	_ZNSt17_Function_handlerIFvbEZ21savePlayerDataToCloudR8halvoriaEUlbE_E10_M_managerERSt9_Any_dataRKS5_St18_Manager_operation(%rip), %rcx
	xorl	%edx, %edx
	movq	%r14, %rdi
	leaq	_ZNSt17_Function_handlerIFvbEZ21savePlayerDataToCloudR8halvoriaEUlbE_E9_M_invokeERKSt9_Any_dataOb(%rip), %rax
	movaps	%xmm0, 16(%rsp)
	leaq	16(%rsp), %rbx
	movq	%rcx, %xmm0
	movq	%rax, %xmm1
	leaq	40(%rbp), %rsi
	movq	%rbx, %rcx
	punpcklqdq	%xmm1, %xmm0
	movaps	%xmm0, 32(%rsp)
.LEHB25:
	call	_ZN8platform10UIDocument9saveToURLERKNS_5NSURLENS_23UIDocumentSaveOperationESt8functionIFvbEE@PLT
.LEHE25:
	movq	32(%rsp), %rax
	testq	%rax, %rax
	je	.L258
	movl	$3, %edx
	movq	%rbx, %rsi
	movq	%rbx, %rdi
	call	*%rax
.L258:
	movq	8(%rbp), %rdx
	leaq	8(%rbp), %rcx
	movabsq	$4294967297, %rax
	cmpq	%rax, %rdx
	je	.L291
	cmpb	$0, __libc_single_threaded(%rip)
	je	.L261
	movl	8(%rbp), %eax
	leal	-1(%rax), %edx
	movl	%edx, 8(%rbp)
.L262:
	cmpl	$1, %eax
	je	.L292
.L260:
	cmpb	$0, 128(%rsp)
	jne	.L293
.L264:
	cmpb	$0, 80(%rsp)
	je	.L240
	jmp	.L245
	.p2align 4,,10
	.p2align 3
.L291:
	movq	0(%rbp), %rax
	movq	%rbp, %rdi
	movq	$0, 8(%rbp)
	call	*16(%rax)
	movq	0(%rbp), %rax
	movq	%rbp, %rdi
	call	*24(%rax)
	jmp	.L260
	.p2align 4,,10
	.p2align 3
.L248:
	cmpb	$0, __libc_single_threaded(%rip)
	movq	%r14, 24(%rbp)
	je	.L252
	movq	32(%rbp), %rdi
	addl	$1, 12(%rbp)
	testq	%rdi, %rdi
	je	.L254
.L253:
	movl	12(%rdi), %eax
	leal	-1(%rax), %edx
	movl	%edx, 12(%rdi)
.L257:
	cmpl	$1, %eax
	jne	.L254
	movq	(%rdi), %rax
	call	*24(%rax)
	.p2align 4,,10
	.p2align 3
.L254:
	movq	%rbp, 32(%rbp)
	jmp	.L251
	.p2align 4,,10
	.p2align 3
.L293:
	movq	96(%rsp), %rdi
	leaq	112(%rsp), %rax
	movb	$0, 128(%rsp)
	cmpq	%rax, %rdi
	je	.L264
	movq	112(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
	jmp	.L264
	.p2align 4,,10
	.p2align 3
.L261:
	movl	$-1, %eax
	lock xaddl	%eax, (%rcx)
	jmp	.L262
.L252:
	lock addl	$1, 12(%rbp)
	movq	32(%rbp), %rdi
	testq	%rdi, %rdi
	je	.L254
	cmpb	$0, __libc_single_threaded(%rip)
	jne	.L253
	movl	$-1, %eax
	lock xaddl	%eax, 12(%rdi)
	jmp	.L257
.L292:
	movq	%rbp, %rdi
	call	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE24_M_release_last_use_coldEv
	jmp	.L260
.L277:
	movq	%rax, %rbx
	jmp	.L249
.L276:
	movq	%rax, %r14
	jmp	.L270
.L275:
	movq	%rax, %rbx
	jmp	.L250
.L274:
	movq	%rax, %rbx
	jmp	.L272
	.section	.gcc_except_table
.LLSDA5829:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSE5829-.LLSDACSB5829
.LLSDACSB5829:
	.uleb128 .LEHB21-.LFB5829
	.uleb128 .LEHE21-.LEHB21
	.uleb128 0
	.uleb128 0
	.uleb128 .LEHB22-.LFB5829
	.uleb128 .LEHE22-.LEHB22
	.uleb128 .L274-.LFB5829
	.uleb128 0
	.uleb128 .LEHB23-.LFB5829
	.uleb128 .LEHE23-.LEHB23
	.uleb128 .L275-.LFB5829
	.uleb128 0
	.uleb128 .LEHB24-.LFB5829
	.uleb128 .LEHE24-.LEHB24
	.uleb128 .L277-.LFB5829
	.uleb128 0
	.uleb128 .LEHB25-.LFB5829
	.uleb128 .LEHE25-.LEHB25
	.uleb128 .L276-.LFB5829
	.uleb128 0
.LLSDACSE5829:
	.text
	.cfi_endproc
	.section	.text.unlikely
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDAC5829
	.type	_Z21savePlayerDataToCloudR8halvoria.cold, @function
_Z21savePlayerDataToCloudR8halvoria.cold:
.LFSB5829:
.L249:
	.cfi_def_cfa_offset 192
	.cfi_offset 3, -48
	.cfi_offset 6, -40
	.cfi_offset 12, -32
	.cfi_offset 13, -24
	.cfi_offset 14, -16
	leaq	16(%rsp), %rdi
	call	_ZNSt15__allocated_ptrISaISt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EEEED1Ev
.L250:
	cmpb	$0, 128(%rsp)
	je	.L272
	movq	%r13, %rdi
	movb	$0, 128(%rsp)
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
.L272:
	cmpb	$0, 80(%rsp)
	je	.L273
	movq	%r12, %rdi
	movb	$0, 80(%rsp)
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
.L273:
	movq	%rbx, %rdi
.LEHB26:
	call	_Unwind_Resume@PLT
.LEHE26:
.L270:
	movq	%rbx, %rdi
	movq	%r14, %rbx
	call	_ZNSt14_Function_baseD2Ev
	movq	%rbp, %rdi
	call	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_releaseEv
	jmp	.L250
	.cfi_endproc
.LFE5829:
	.section	.gcc_except_table
.LLSDAC5829:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSEC5829-.LLSDACSBC5829
.LLSDACSBC5829:
	.uleb128 .LEHB26-.LCOLDB18
	.uleb128 .LEHE26-.LEHB26
	.uleb128 0
	.uleb128 0
.LLSDACSEC5829:
	.section	.text.unlikely
	.text
	.size	_Z21savePlayerDataToCloudR8halvoria, .-_Z21savePlayerDataToCloudR8halvoria
	.section	.text.unlikely
	.size	_Z21savePlayerDataToCloudR8halvoria.cold, .-_Z21savePlayerDataToCloudR8halvoria.cold
.LCOLDE18:
	.text
.LHOTE18:
	.section	.rodata.str1.8
	.align 8
.LC19:
	.string	"Couldn't find iCloud file, using local xml"
	.section	.rodata.str1.1
.LC20:
	.string	"Opened iCloud file"
.LC21:
	.string	"highestLevel"
	.section	.rodata.str1.8
	.align 8
.LC22:
	.string	"local xml better than iCloud file, using it"
	.align 8
.LC23:
	.string	"iCloud file better than local xml, using it"
	.section	.text.unlikely
.LCOLDB24:
	.text
.LHOTB24:
	.p2align 4
	.globl	_Z20mergeCloudPlayerDatabR8halvoriaRK18HalvoriaPlayerDataR11XmlSettingsS5_
	.type	_Z20mergeCloudPlayerDatabR8halvoriaRK18HalvoriaPlayerDataR11XmlSettingsS5_, @function
_Z20mergeCloudPlayerDatabR8halvoriaRK18HalvoriaPlayerDataR11XmlSettingsS5_:
.LFB5828:
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDA5828
	pushq	%r15
	.cfi_def_cfa_offset 16
	.cfi_offset 15, -16
	pushq	%r14
	.cfi_def_cfa_offset 24
	.cfi_offset 14, -24
	pushq	%r13
	.cfi_def_cfa_offset 32
	.cfi_offset 13, -32
	pushq	%r12
	.cfi_def_cfa_offset 40
	.cfi_offset 12, -40
	pushq	%rbp
	.cfi_def_cfa_offset 48
	.cfi_offset 6, -48
	movq	%rsi, %rbp
	pushq	%rbx
	.cfi_def_cfa_offset 56
	.cfi_offset 3, -56
	subq	$264, %rsp
	.cfi_def_cfa_offset 320
	movq	%rcx, (%rsp)
	testb	%dil, %dil
	je	.L332
	movq	%rdx, %r13
	xorl	%eax, %eax
	leaq	.LC20(%rip), %rdi
	movq	%r8, %r12
.LEHB27:
	call	_ZN8platform5NSLogEPKcz@PLT
	leaq	80(%rsp), %rbx
	movq	%r13, %rsi
	leaq	32(%rsp), %r14
	movq	%rbx, %rdi
	leaq	64(%rsp), %r15
	call	_ZNK18HalvoriaPlayerData9xmlBufferB5cxx11Ev
.LEHE27:
	cmpb	$0, 112(%rsp)
	movq	%r14, 16(%rsp)
	movq	$0, 24(%rsp)
	movb	$0, 32(%rsp)
	movq	%r15, 48(%rsp)
	jne	.L333
	movb	$0, 64(%rsp)
	movq	$0, 56(%rsp)
	movq	%r14, 16(%rsp)
.L300:
	leaq	48(%rsp), %r13
	movq	%r12, %rdi
	movq	%r13, %rsi
.LEHB28:
	call	_ZN11XmlSettings14loadFromBufferERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE@PLT
.LEHE28:
	movq	48(%rsp), %rdi
	cmpq	%r15, %rdi
	je	.L301
	movq	64(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L301:
	movq	16(%rsp), %rdi
	cmpq	%r14, %rdi
	je	.L302
	movq	32(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L302:
	cmpb	$0, 112(%rsp)
	leaq	96(%rsp), %r13
	jne	.L334
.L304:
	leaq	12+.LC21(%rip), %r14
	movq	%rbx, %rdi
	movq	%r13, 80(%rsp)
	leaq	-12(%r14), %r15
	movq	%r14, %rdx
	movq	%r15, %rsi
.LEHB29:
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructIPKcEEvT_S8_St20forward_iterator_tag.isra.0
.LEHE29:
	movq	(%rsp), %rdi
	xorl	%ecx, %ecx
	movl	$-1, %edx
	movq	%rbx, %rsi
.LEHB30:
	call	_ZN11XmlSettings8getValueERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEii@PLT
.LEHE30:
	movq	80(%rsp), %rdi
	movl	%eax, 8(%rsp)
	cmpq	%r13, %rdi
	je	.L306
	movq	96(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L306:
	movq	%r14, %rdx
	movq	%r15, %rsi
	movq	%rbx, %rdi
	movq	%r13, 80(%rsp)
.LEHB31:
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructIPKcEEvT_S8_St20forward_iterator_tag.isra.0
.LEHE31:
	xorl	%ecx, %ecx
	movl	$-1, %edx
	movq	%rbx, %rsi
	movq	%r12, %rdi
.LEHB32:
	call	_ZN11XmlSettings8getValueERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEii@PLT
.LEHE32:
	movq	80(%rsp), %rdi
	movl	%eax, %r14d
	cmpq	%r13, %rdi
	je	.L307
	movq	96(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L307:
	cmpl	%r14d, 8(%rsp)
	jle	.L308
	leaq	.LC22(%rip), %rdi
	xorl	%eax, %eax
.LEHB33:
	call	_ZN8platform5NSLogEPKcz@PLT
	movq	(%rsp), %rsi
	movq	%rbx, %rdi
	call	_ZN11XmlSettingsC1ERKS_@PLT
.LEHE33:
	movq	%rbx, %rsi
	movq	%rbp, %rdi
.LEHB34:
	call	_Z15applyPlayerDataR8halvoria11XmlSettings@PLT
.LEHE34:
.L331:
	leaq	16+_ZTV13TiXmlDocument(%rip), %rax
	movq	192(%rsp), %rdi
	movq	%rax, 80(%rsp)
	leaq	208(%rsp), %rax
	cmpq	%rax, %rdi
	je	.L309
	movq	208(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L309:
	movq	%rbx, %rdi
	call	_ZN9TiXmlNodeD2Ev@PLT
	addq	$264, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 56
	movq	%rbp, %rdi
	popq	%rbx
	.cfi_def_cfa_offset 48
	popq	%rbp
	.cfi_def_cfa_offset 40
	popq	%r12
	.cfi_def_cfa_offset 32
	popq	%r13
	.cfi_def_cfa_offset 24
	popq	%r14
	.cfi_def_cfa_offset 16
	popq	%r15
	.cfi_def_cfa_offset 8
.LEHB35:
	jmp	_Z21savePlayerDataToCloudR8halvoria
	.p2align 4,,10
	.p2align 3
.L333:
	.cfi_restore_state
	movq	80(%rsp), %rax
	leaq	96(%rsp), %r13
	movq	88(%rsp), %rcx
	cmpq	%r13, %rax
	je	.L335
	movq	%rax, 48(%rsp)
	movq	96(%rsp), %rax
	movq	%rax, 64(%rsp)
.L299:
	movq	%rcx, 56(%rsp)
	movq	%r13, 80(%rsp)
	movq	$0, 88(%rsp)
	movb	$0, 96(%rsp)
	jmp	.L300
	.p2align 4,,10
	.p2align 3
.L332:
	leaq	.LC19(%rip), %rdi
	xorl	%eax, %eax
	leaq	80(%rsp), %rbx
	call	_ZN8platform5NSLogEPKcz@PLT
	movq	(%rsp), %rsi
	movq	%rbx, %rdi
	call	_ZN11XmlSettingsC1ERKS_@PLT
.LEHE35:
	movq	%rbx, %rsi
	movq	%rbp, %rdi
.LEHB36:
	call	_Z15applyPlayerDataR8halvoria11XmlSettings@PLT
.LEHE36:
	jmp	.L331
	.p2align 4,,10
	.p2align 3
.L308:
	leaq	.LC23(%rip), %rdi
	xorl	%eax, %eax
.LEHB37:
	call	_ZN8platform5NSLogEPKcz@PLT
	movq	%r12, %rsi
	movq	%rbx, %rdi
	call	_ZN11XmlSettingsC1ERKS_@PLT
.LEHE37:
	movq	%rbx, %rsi
	movq	%rbp, %rdi
.LEHB38:
	call	_Z15applyPlayerDataR8halvoria11XmlSettings@PLT
.LEHE38:
	leaq	16+_ZTV13TiXmlDocument(%rip), %rax
	movq	192(%rsp), %rdi
	movq	%rax, 80(%rsp)
	leaq	208(%rsp), %rax
	cmpq	%rax, %rdi
	je	.L310
	movq	208(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L310:
	movq	%rbx, %rdi
	call	_ZN9TiXmlNodeD2Ev@PLT
	addq	$264, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 56
	movq	%rbp, %rdi
	popq	%rbx
	.cfi_def_cfa_offset 48
	popq	%rbp
	.cfi_def_cfa_offset 40
	popq	%r12
	.cfi_def_cfa_offset 32
	popq	%r13
	.cfi_def_cfa_offset 24
	popq	%r14
	.cfi_def_cfa_offset 16
	popq	%r15
	.cfi_def_cfa_offset 8
.LEHB39:
	jmp	_Z14savePlayerDataR8halvoria@PLT
.LEHE39:
	.p2align 4,,10
	.p2align 3
.L334:
	.cfi_restore_state
	movq	80(%rsp), %rdi
	leaq	96(%rsp), %r13
	movb	$0, 112(%rsp)
	cmpq	%r13, %rdi
	je	.L304
	movq	96(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
	jmp	.L304
	.p2align 4,,10
	.p2align 3
.L335:
	movq	%rcx, %rdx
	addq	$1, %rdx
	je	.L299
	movq	%r13, %rsi
	movq	%r15, %rdi
	movq	%rcx, 8(%rsp)
	call	memcpy@PLT
	movq	8(%rsp), %rcx
	jmp	.L299
.L318:
	movq	%rax, %rbp
	jmp	.L317
.L323:
	movq	%rax, %rbp
	jmp	.L317
.L322:
	movq	%rax, %rbp
	jmp	.L317
.L319:
	movq	%rax, %rbp
	jmp	.L312
.L320:
	movq	%rax, %rbp
	jmp	.L315
.L321:
	movq	%rax, %rbp
	jmp	.L315
	.section	.gcc_except_table
.LLSDA5828:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSE5828-.LLSDACSB5828
.LLSDACSB5828:
	.uleb128 .LEHB27-.LFB5828
	.uleb128 .LEHE27-.LEHB27
	.uleb128 0
	.uleb128 0
	.uleb128 .LEHB28-.LFB5828
	.uleb128 .LEHE28-.LEHB28
	.uleb128 .L319-.LFB5828
	.uleb128 0
	.uleb128 .LEHB29-.LFB5828
	.uleb128 .LEHE29-.LEHB29
	.uleb128 0
	.uleb128 0
	.uleb128 .LEHB30-.LFB5828
	.uleb128 .LEHE30-.LEHB30
	.uleb128 .L320-.LFB5828
	.uleb128 0
	.uleb128 .LEHB31-.LFB5828
	.uleb128 .LEHE31-.LEHB31
	.uleb128 0
	.uleb128 0
	.uleb128 .LEHB32-.LFB5828
	.uleb128 .LEHE32-.LEHB32
	.uleb128 .L321-.LFB5828
	.uleb128 0
	.uleb128 .LEHB33-.LFB5828
	.uleb128 .LEHE33-.LEHB33
	.uleb128 0
	.uleb128 0
	.uleb128 .LEHB34-.LFB5828
	.uleb128 .LEHE34-.LEHB34
	.uleb128 .L322-.LFB5828
	.uleb128 0
	.uleb128 .LEHB35-.LFB5828
	.uleb128 .LEHE35-.LEHB35
	.uleb128 0
	.uleb128 0
	.uleb128 .LEHB36-.LFB5828
	.uleb128 .LEHE36-.LEHB36
	.uleb128 .L318-.LFB5828
	.uleb128 0
	.uleb128 .LEHB37-.LFB5828
	.uleb128 .LEHE37-.LEHB37
	.uleb128 0
	.uleb128 0
	.uleb128 .LEHB38-.LFB5828
	.uleb128 .LEHE38-.LEHB38
	.uleb128 .L323-.LFB5828
	.uleb128 0
	.uleb128 .LEHB39-.LFB5828
	.uleb128 .LEHE39-.LEHB39
	.uleb128 0
	.uleb128 0
.LLSDACSE5828:
	.text
	.cfi_endproc
	.section	.text.unlikely
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDAC5828
	.type	_Z20mergeCloudPlayerDatabR8halvoriaRK18HalvoriaPlayerDataR11XmlSettingsS5_.cold, @function
_Z20mergeCloudPlayerDatabR8halvoriaRK18HalvoriaPlayerDataR11XmlSettingsS5_.cold:
.LFSB5828:
.L317:
	.cfi_def_cfa_offset 320
	.cfi_offset 3, -56
	.cfi_offset 6, -48
	.cfi_offset 12, -40
	.cfi_offset 13, -32
	.cfi_offset 14, -24
	.cfi_offset 15, -16
	movq	%rbx, %rdi
	call	_ZN13TiXmlDocumentD1Ev
.L328:
	movq	%rbp, %rdi
.LEHB40:
	call	_Unwind_Resume@PLT
.L312:
	movq	%r13, %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
	leaq	16(%rsp), %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
	cmpb	$0, 112(%rsp)
	je	.L328
	movq	%rbx, %rdi
	movb	$0, 112(%rsp)
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
	jmp	.L328
.L315:
	movq	%rbx, %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
	movq	%rbp, %rdi
	call	_Unwind_Resume@PLT
.LEHE40:
	.cfi_endproc
.LFE5828:
	.section	.gcc_except_table
.LLSDAC5828:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSEC5828-.LLSDACSBC5828
.LLSDACSBC5828:
	.uleb128 .LEHB40-.LCOLDB24
	.uleb128 .LEHE40-.LEHB40
	.uleb128 0
	.uleb128 0
.LLSDACSEC5828:
	.section	.text.unlikely
	.text
	.size	_Z20mergeCloudPlayerDatabR8halvoriaRK18HalvoriaPlayerDataR11XmlSettingsS5_, .-_Z20mergeCloudPlayerDatabR8halvoriaRK18HalvoriaPlayerDataR11XmlSettingsS5_
	.section	.text.unlikely
	.size	_Z20mergeCloudPlayerDatabR8halvoriaRK18HalvoriaPlayerDataR11XmlSettingsS5_.cold, .-_Z20mergeCloudPlayerDatabR8halvoriaRK18HalvoriaPlayerDataR11XmlSettingsS5_.cold
.LCOLDE24:
	.text
.LHOTE24:
	.p2align 4
	.type	_ZNSt17_Function_handlerIFvbEZ19openCloudPlayerDataR8halvoriaRKN8platform5NSURLESt10shared_ptrI11XmlSettingsES9_EUlbE_E9_M_invokeERKSt9_Any_dataOb, @function
_ZNSt17_Function_handlerIFvbEZ19openCloudPlayerDataR8halvoriaRKN8platform5NSURLESt10shared_ptrI11XmlSettingsES9_EUlbE_E9_M_invokeERKSt9_Any_dataOb:
.LFB6582:
	.cfi_startproc
	movq	%rdi, %rax
	movq	%rsi, %rdi
	movq	(%rax), %rax
	movzbl	(%rdi), %edi
	movq	24(%rax), %rcx
	movq	8(%rax), %rdx
	movq	(%rax), %rsi
	movq	40(%rax), %r8
	jmp	_Z20mergeCloudPlayerDatabR8halvoriaRK18HalvoriaPlayerDataR11XmlSettingsS5_
	.cfi_endproc
.LFE6582:
	.size	_ZNSt17_Function_handlerIFvbEZ19openCloudPlayerDataR8halvoriaRKN8platform5NSURLESt10shared_ptrI11XmlSettingsES9_EUlbE_E9_M_invokeERKSt9_Any_dataOb, .-_ZNSt17_Function_handlerIFvbEZ19openCloudPlayerDataR8halvoriaRKN8platform5NSURLESt10shared_ptrI11XmlSettingsES9_EUlbE_E9_M_invokeERKSt9_Any_dataOb
	.section	.rodata.str1.8
	.align 8
.LC25:
	.string	"No iCloud file address in %s, using local xml"
	.section	.text.unlikely
.LCOLDB26:
	.text
.LHOTB26:
	.p2align 4
	.globl	_Z19openCloudPlayerDataR8halvoriaRKN8platform5NSURLESt10shared_ptrI11XmlSettingsES7_
	.type	_Z19openCloudPlayerDataR8halvoriaRKN8platform5NSURLESt10shared_ptrI11XmlSettingsES7_, @function
_Z19openCloudPlayerDataR8halvoriaRKN8platform5NSURLESt10shared_ptrI11XmlSettingsES7_:
.LFB5791:
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDA5791
	pushq	%r15
	.cfi_def_cfa_offset 16
	.cfi_offset 15, -16
	pushq	%r14
	.cfi_def_cfa_offset 24
	.cfi_offset 14, -24
	pushq	%r13
	.cfi_def_cfa_offset 32
	.cfi_offset 13, -32
	movq	%rdx, %r13
	pushq	%r12
	.cfi_def_cfa_offset 40
	.cfi_offset 12, -40
	movq	%rcx, %r12
	pushq	%rbp
	.cfi_def_cfa_offset 48
	.cfi_offset 6, -48
	movq	%rdi, %rbp
	pushq	%rbx
	.cfi_def_cfa_offset 56
	.cfi_offset 3, -56
	movq	%rsi, %rbx
	subq	$136, %rsp
	.cfi_def_cfa_offset 192
	leaq	80(%rsp), %rax
	movq	%rax, %rdi
	movq	%rax, (%rsp)
.LEHB41:
	call	_Z18cloudPlayerFileURLRKN8platform5NSURLE
.LEHE41:
	movzbl	112(%rsp), %r14d
	testb	%r14b, %r14b
	je	.L409
	movl	$160, %edi
.LEHB42:
	call	_Znwm@PLT
.LEHE42:
	movq	%rax, %rbx
	leaq	47(%rsp), %rax
	movq	(%rsp), %rsi
	movq	%rax, 48(%rsp)
	leaq	8(%rbx), %rax
	leaq	16(%rbx), %r15
	movq	%rax, 24(%rsp)
	movq	.LC15(%rip), %rax
	movq	%r15, %rdi
	movq	%rbx, 56(%rsp)
	movq	%rax, 8(%rbx)
	leaq	16+_ZTVSt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EE(%rip), %rax
	movq	%rax, (%rbx)
.LEHB43:
	call	_ZN8platform10UIDocumentC2ERKNS_5NSURLE@PLT
.LEHE43:
	leaq	16+_ZTV18HalvoriaPlayerData(%rip), %rax
	pxor	%xmm0, %xmm0
	movq	%rbp, 72(%rbx)
	movq	%rax, 16(%rbx)
	movq	32(%rbx), %rax
	movq	$0, 112(%rbx)
	movb	$0, 152(%rbx)
	movups	%xmm0, 80(%rbx)
	movups	%xmm0, 96(%rbx)
	testq	%rax, %rax
	je	.L341
	movl	8(%rax), %eax
	testl	%eax, %eax
	je	.L341
	movzbl	__libc_single_threaded(%rip), %eax
.L344:
	testb	%al, %al
	je	.L353
.L347:
	movq	0(%r13), %rax
	movq	8(%r13), %r13
	addl	$1, 8(%rbx)
	movq	%rax, 16(%rsp)
	testq	%r13, %r13
	je	.L355
.L354:
	movq	(%r12), %rax
	movq	8(%r12), %r12
	addl	$1, 8(%r13)
	movq	%rax, 8(%rsp)
	testq	%r12, %r12
	je	.L358
.L357:
	addl	$1, 8(%r12)
.L358:
	pxor	%xmm0, %xmm0
	movl	$56, %edi
	movq	$0, 64(%rsp)
	movq	$0, 72(%rsp)
	movaps	%xmm0, 48(%rsp)
.LEHB44:
	call	_Znwm@PLT
.LEHE44:
	movq	16(%rsp), %rcx
	movq	%rbp, (%rax)
	leaq	48(%rsp), %rbp
	movq	%r15, %rdi
	movq	%r15, 8(%rax)
	leaq	_ZNSt17_Function_handlerIFvbEZ19openCloudPlayerDataR8halvoriaRKN8platform5NSURLESt10shared_ptrI11XmlSettingsES9_EUlbE_E10_M_managerERSt9_Any_dataRKSC_St18_Manager_operation(%rip), %rdx
	movq	%rbp, %rsi
	movq	%rcx, 24(%rax)
	movq	8(%rsp), %rcx
	movq	%rdx, %xmm0
	movq	%rbx, 16(%rax)
	movq	%r13, 32(%rax)
	movq	%rcx, 40(%rax)
	movq	%r12, 48(%rax)
	movq	%rax, 48(%rsp)
	leaq	_ZNSt17_Function_handlerIFvbEZ19openCloudPlayerDataR8halvoriaRKN8platform5NSURLESt10shared_ptrI11XmlSettingsES9_EUlbE_E9_M_invokeERKSt9_Any_dataOb(%rip), %rax
	movq	%rax, %xmm1
	punpcklqdq	%xmm1, %xmm0
	movaps	%xmm0, 64(%rsp)
.LEHB45:
	call	_ZN8platform10UIDocument25openWithCompletionHandlerESt8functionIFvbEE@PLT
.LEHE45:
	movq	64(%rsp), %rax
	testq	%rax, %rax
	je	.L364
	movl	$3, %edx
	movq	%rbp, %rsi
	movq	%rbp, %rdi
	call	*%rax
.L364:
	movabsq	$4294967297, %rax
	movq	8(%rbx), %rdx
	cmpq	%rax, %rdx
	je	.L410
	cmpb	$0, __libc_single_threaded(%rip)
	je	.L367
	movl	8(%rbx), %eax
	leal	-1(%rax), %edx
	movl	%edx, 8(%rbx)
.L368:
	cmpl	$1, %eax
	jne	.L339
	movq	%rbx, %rdi
	call	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE24_M_release_last_use_coldEv
	jmp	.L339
	.p2align 4,,10
	.p2align 3
.L409:
	movq	(%rbx), %rsi
	leaq	.LC25(%rip), %rdi
	xorl	%eax, %eax
.LEHB46:
	call	_ZN8platform5NSLogEPKcz@PLT
.LEHE46:
.L339:
	cmpb	$0, 112(%rsp)
	jne	.L411
.L337:
	addq	$136, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 56
	movl	%r14d, %eax
	popq	%rbx
	.cfi_def_cfa_offset 48
	popq	%rbp
	.cfi_def_cfa_offset 40
	popq	%r12
	.cfi_def_cfa_offset 32
	popq	%r13
	.cfi_def_cfa_offset 24
	popq	%r14
	.cfi_def_cfa_offset 16
	popq	%r15
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L411:
	.cfi_restore_state
	movq	80(%rsp), %rdi
	leaq	96(%rsp), %rax
	movb	$0, 112(%rsp)
	cmpq	%rax, %rdi
	je	.L337
	movq	96(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
	jmp	.L337
	.p2align 4,,10
	.p2align 3
.L341:
	cmpb	$0, __libc_single_threaded(%rip)
	movq	%r15, 24(%rbx)
	je	.L345
	movq	32(%rbx), %rdi
	addl	$1, 12(%rbx)
	testq	%rdi, %rdi
	je	.L412
.L346:
	movl	12(%rdi), %eax
	leal	-1(%rax), %edx
	movl	%edx, 12(%rdi)
.L351:
	cmpl	$1, %eax
	jne	.L408
	movq	(%rdi), %rax
	call	*24(%rax)
.L408:
	movq	%rbx, 32(%rbx)
	movzbl	__libc_single_threaded(%rip), %eax
	jmp	.L344
	.p2align 4,,10
	.p2align 3
.L345:
	lock addl	$1, 12(%rbx)
	movq	32(%rbx), %rdi
	testq	%rdi, %rdi
	je	.L408
	cmpb	$0, __libc_single_threaded(%rip)
	jne	.L346
	movl	$-1, %eax
	lock xaddl	%eax, 12(%rdi)
	jmp	.L351
	.p2align 4,,10
	.p2align 3
.L353:
	lock addl	$1, 8(%rbx)
	movq	0(%r13), %rax
	movq	8(%r13), %r13
	movq	%rax, 16(%rsp)
	testq	%r13, %r13
	je	.L355
	cmpb	$0, __libc_single_threaded(%rip)
	jne	.L354
	lock addl	$1, 8(%r13)
.L355:
	movq	(%r12), %rax
	movq	8(%r12), %r12
	movq	%rax, 8(%rsp)
	testq	%r12, %r12
	je	.L358
	cmpb	$0, __libc_single_threaded(%rip)
	jne	.L357
	lock addl	$1, 8(%r12)
	jmp	.L358
	.p2align 4,,10
	.p2align 3
.L367:
	movq	24(%rsp), %rcx
	movl	$-1, %eax
	lock xaddl	%eax, (%rcx)
	jmp	.L368
	.p2align 4,,10
	.p2align 3
.L410:
	movq	(%rbx), %rax
	movq	%rbx, %rdi
	movq	$0, 8(%rbx)
	call	*16(%rax)
	movq	(%rbx), %rax
	movq	%rbx, %rdi
	call	*24(%rax)
	jmp	.L339
	.p2align 4,,10
	.p2align 3
.L412:
	movq	%rbx, 32(%rbx)
	jmp	.L347
.L391:
	movq	%rax, %r12
	jmp	.L373
.L390:
	movq	%rax, %rbx
	jmp	.L343
.L393:
	movq	%rax, %rbp
	jmp	.L361
.L392:
	movq	%rax, %rbx
	jmp	.L342
	.section	.gcc_except_table
.LLSDA5791:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSE5791-.LLSDACSB5791
.LLSDACSB5791:
	.uleb128 .LEHB41-.LFB5791
	.uleb128 .LEHE41-.LEHB41
	.uleb128 0
	.uleb128 0
	.uleb128 .LEHB42-.LFB5791
	.uleb128 .LEHE42-.LEHB42
	.uleb128 .L390-.LFB5791
	.uleb128 0
	.uleb128 .LEHB43-.LFB5791
	.uleb128 .LEHE43-.LEHB43
	.uleb128 .L392-.LFB5791
	.uleb128 0
	.uleb128 .LEHB44-.LFB5791
	.uleb128 .LEHE44-.LEHB44
	.uleb128 .L393-.LFB5791
	.uleb128 0
	.uleb128 .LEHB45-.LFB5791
	.uleb128 .LEHE45-.LEHB45
	.uleb128 .L391-.LFB5791
	.uleb128 0
	.uleb128 .LEHB46-.LFB5791
	.uleb128 .LEHE46-.LEHB46
	.uleb128 .L390-.LFB5791
	.uleb128 0
.LLSDACSE5791:
	.text
	.cfi_endproc
	.section	.text.unlikely
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDAC5791
	.type	_Z19openCloudPlayerDataR8halvoriaRKN8platform5NSURLESt10shared_ptrI11XmlSettingsES7_.cold, @function
_Z19openCloudPlayerDataR8halvoriaRKN8platform5NSURLESt10shared_ptrI11XmlSettingsES7_.cold:
.LFSB5791:
.L373:
	.cfi_def_cfa_offset 192
	.cfi_offset 3, -56
	.cfi_offset 6, -48
	.cfi_offset 12, -40
	.cfi_offset 13, -32
	.cfi_offset 14, -24
	.cfi_offset 15, -16
	movq	%rbp, %rdi
	movq	%r12, %rbp
	call	_ZNSt14_Function_baseD2Ev
.L374:
	movq	%rbx, %rdi
	movq	%rbp, %rbx
	call	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_releaseEv
.L343:
	cmpb	$0, 112(%rsp)
	je	.L388
	movq	(%rsp), %rdi
	movb	$0, 112(%rsp)
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
.L388:
	movq	%rbx, %rdi
.LEHB47:
	call	_Unwind_Resume@PLT
.LEHE47:
.L361:
	leaq	48(%rsp), %rdi
	call	_ZNSt14_Function_baseD2Ev
	testq	%r12, %r12
	je	.L376
	movq	8(%r12), %rcx
	leaq	8(%r12), %rdx
	movabsq	$4294967297, %rax
	cmpq	%rax, %rcx
	jne	.L375
	movq	$0, 8(%r12)
	movq	(%r12), %rax
	movq	%r12, %rdi
	call	*16(%rax)
	movq	(%r12), %rax
	movq	%r12, %rdi
	call	*24(%rax)
.L376:
	testq	%r13, %r13
	je	.L383
	movq	8(%r13), %rcx
	leaq	8(%r13), %rdx
	movabsq	$4294967297, %rax
	cmpq	%rax, %rcx
	jne	.L379
	movq	0(%r13), %rax
	movq	%r13, %rdi
	movq	$0, 8(%r13)
	call	*16(%rax)
	movq	0(%r13), %rax
	movq	%r13, %rdi
	call	*24(%rax)
.L383:
	movabsq	$4294967297, %rax
	movq	8(%rbx), %rdx
	cmpq	%rax, %rdx
	jne	.L384
	movq	(%rbx), %rax
	movq	%rbx, %rdi
	movq	$0, 8(%rbx)
	call	*16(%rax)
	movq	(%rbx), %rax
	movq	%rbx, %rdi
	call	*24(%rax)
	jmp	.L374
.L342:
	leaq	48(%rsp), %rdi
	call	_ZNSt15__allocated_ptrISaISt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EEEED1Ev
	jmp	.L343
.L384:
	cmpb	$0, __libc_single_threaded(%rip)
	je	.L385
	movl	8(%rbx), %eax
	leal	-1(%rax), %edx
	movl	%edx, 8(%rbx)
.L386:
	subl	$1, %eax
	jne	.L374
	movq	%rbx, %rdi
	call	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE24_M_release_last_use_coldEv
	jmp	.L374
.L385:
	movq	24(%rsp), %rcx
	orl	$-1, %eax
	lock xaddl	%eax, (%rcx)
	jmp	.L386
.L375:
	cmpb	$0, __libc_single_threaded(%rip)
	je	.L377
	movl	8(%r12), %eax
	leal	-1(%rax), %edx
	movl	%edx, 8(%r12)
.L378:
	subl	$1, %eax
	jne	.L376
	movq	%r12, %rdi
	call	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE24_M_release_last_use_coldEv
	jmp	.L376
.L379:
	cmpb	$0, __libc_single_threaded(%rip)
	je	.L381
	movl	8(%r13), %eax
	leal	-1(%rax), %edx
	movl	%edx, 8(%r13)
.L382:
	subl	$1, %eax
	jne	.L383
	movq	%r13, %rdi
	call	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE24_M_release_last_use_coldEv
	jmp	.L383
.L381:
	orl	$-1, %eax
	lock xaddl	%eax, (%rdx)
	jmp	.L382
.L377:
	orl	$-1, %eax
	lock xaddl	%eax, (%rdx)
	jmp	.L378
	.cfi_endproc
.LFE5791:
	.section	.gcc_except_table
.LLSDAC5791:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSEC5791-.LLSDACSBC5791
.LLSDACSBC5791:
	.uleb128 .LEHB47-.LCOLDB26
	.uleb128 .LEHE47-.LEHB47
	.uleb128 0
	.uleb128 0
.LLSDACSEC5791:
	.section	.text.unlikely
	.text
	.size	_Z19openCloudPlayerDataR8halvoriaRKN8platform5NSURLESt10shared_ptrI11XmlSettingsES7_, .-_Z19openCloudPlayerDataR8halvoriaRKN8platform5NSURLESt10shared_ptrI11XmlSettingsES7_
	.section	.text.unlikely
	.size	_Z19openCloudPlayerDataR8halvoriaRKN8platform5NSURLESt10shared_ptrI11XmlSettingsES7_.cold, .-_Z19openCloudPlayerDataR8halvoriaRKN8platform5NSURLESt10shared_ptrI11XmlSettingsES7_.cold
.LCOLDE26:
	.text
.LHOTE26:
	.section	.text.startup,"ax",@progbits
	.p2align 4
	.type	_GLOBAL__sub_I__ZN18HalvoriaPlayerDataC2ERKN8platform5NSURLEP8halvoria, @function
_GLOBAL__sub_I__ZN18HalvoriaPlayerDataC2ERKN8platform5NSURLEP8halvoria:
.LFB6977:
	.cfi_startproc
	pushq	%rbx
	.cfi_def_cfa_offset 16
	.cfi_offset 3, -16
	leaq	_ZStL8__ioinit(%rip), %rbx
	movq	%rbx, %rdi
	call	_ZNSt8ios_base4InitC1Ev@PLT
	movq	_ZNSt8ios_base4InitD1Ev@GOTPCREL(%rip), %rdi
	movq	%rbx, %rsi
	popq	%rbx
	.cfi_def_cfa_offset 8
	leaq	__dso_handle(%rip), %rdx
	jmp	__cxa_atexit@PLT
	.cfi_endproc
.LFE6977:
	.size	_GLOBAL__sub_I__ZN18HalvoriaPlayerDataC2ERKN8platform5NSURLEP8halvoria, .-_GLOBAL__sub_I__ZN18HalvoriaPlayerDataC2ERKN8platform5NSURLEP8halvoria
	.section	.init_array,"aw"
	.align 8
	.quad	_GLOBAL__sub_I__ZN18HalvoriaPlayerDataC2ERKN8platform5NSURLEP8halvoria
	.weak	_ZTSSt11_Mutex_baseILN9__gnu_cxx12_Lock_policyE2EE
	.section	.rodata._ZTSSt11_Mutex_baseILN9__gnu_cxx12_Lock_policyE2EE,"aG",@progbits,_ZTSSt11_Mutex_baseILN9__gnu_cxx12_Lock_policyE2EE,comdat
	.align 32
	.type	_ZTSSt11_Mutex_baseILN9__gnu_cxx12_Lock_policyE2EE, @object
	.size	_ZTSSt11_Mutex_baseILN9__gnu_cxx12_Lock_policyE2EE, 47
_ZTSSt11_Mutex_baseILN9__gnu_cxx12_Lock_policyE2EE:
	.string	"St11_Mutex_baseILN9__gnu_cxx12_Lock_policyE2EE"
	.weak	_ZTISt11_Mutex_baseILN9__gnu_cxx12_Lock_policyE2EE
	.section	.data.rel.ro._ZTISt11_Mutex_baseILN9__gnu_cxx12_Lock_policyE2EE,"awG",@progbits,_ZTISt11_Mutex_baseILN9__gnu_cxx12_Lock_policyE2EE,comdat
	.align 8
	.type	_ZTISt11_Mutex_baseILN9__gnu_cxx12_Lock_policyE2EE, @object
	.size	_ZTISt11_Mutex_baseILN9__gnu_cxx12_Lock_policyE2EE, 16
_ZTISt11_Mutex_baseILN9__gnu_cxx12_Lock_policyE2EE:
	.quad	_ZTVN10__cxxabiv117__class_type_infoE+16
	.quad	_ZTSSt11_Mutex_baseILN9__gnu_cxx12_Lock_policyE2EE
	.weak	_ZTSSt19_Sp_make_shared_tag
	.section	.rodata._ZTSSt19_Sp_make_shared_tag,"aG",@progbits,_ZTSSt19_Sp_make_shared_tag,comdat
	.align 16
	.type	_ZTSSt19_Sp_make_shared_tag, @object
	.size	_ZTSSt19_Sp_make_shared_tag, 24
_ZTSSt19_Sp_make_shared_tag:
	.string	"St19_Sp_make_shared_tag"
	.weak	_ZTSSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE
	.section	.rodata._ZTSSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE,"aG",@progbits,_ZTSSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE,comdat
	.align 32
	.type	_ZTSSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE, @object
	.size	_ZTSSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE, 52
_ZTSSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE:
	.string	"St16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE"
	.weak	_ZTISt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE
	.section	.data.rel.ro._ZTISt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE,"awG",@progbits,_ZTISt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE,comdat
	.align 8
	.type	_ZTISt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE, @object
	.size	_ZTISt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE, 24
_ZTISt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE:
	.quad	_ZTVN10__cxxabiv120__si_class_type_infoE+16
	.quad	_ZTSSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE
	.quad	_ZTISt11_Mutex_baseILN9__gnu_cxx12_Lock_policyE2EE
	.weak	_ZTS18HalvoriaPlayerData
	.section	.rodata._ZTS18HalvoriaPlayerData,"aG",@progbits,_ZTS18HalvoriaPlayerData,comdat
	.align 16
	.type	_ZTS18HalvoriaPlayerData, @object
	.size	_ZTS18HalvoriaPlayerData, 21
_ZTS18HalvoriaPlayerData:
	.string	"18HalvoriaPlayerData"
	.weak	_ZTI18HalvoriaPlayerData
	.section	.data.rel.ro._ZTI18HalvoriaPlayerData,"awG",@progbits,_ZTI18HalvoriaPlayerData,comdat
	.align 8
	.type	_ZTI18HalvoriaPlayerData, @object
	.size	_ZTI18HalvoriaPlayerData, 24
_ZTI18HalvoriaPlayerData:
	.quad	_ZTVN10__cxxabiv120__si_class_type_infoE+16
	.quad	_ZTS18HalvoriaPlayerData
	.quad	_ZTIN8platform10UIDocumentE
	.section	.data.rel.ro,"aw"
	.align 8
	.type	_ZTIZ19openCloudPlayerDataR8halvoriaRKN8platform5NSURLESt10shared_ptrI11XmlSettingsES7_EUlbE_, @object
	.size	_ZTIZ19openCloudPlayerDataR8halvoriaRKN8platform5NSURLESt10shared_ptrI11XmlSettingsES7_EUlbE_, 16
_ZTIZ19openCloudPlayerDataR8halvoriaRKN8platform5NSURLESt10shared_ptrI11XmlSettingsES7_EUlbE_:
	.quad	_ZTVN10__cxxabiv117__class_type_infoE+16
	.quad	_ZTSZ19openCloudPlayerDataR8halvoriaRKN8platform5NSURLESt10shared_ptrI11XmlSettingsES7_EUlbE_
	.section	.rodata
	.align 32
	.type	_ZTSZ19openCloudPlayerDataR8halvoriaRKN8platform5NSURLESt10shared_ptrI11XmlSettingsES7_EUlbE_, @object
	.size	_ZTSZ19openCloudPlayerDataR8halvoriaRKN8platform5NSURLESt10shared_ptrI11XmlSettingsES7_EUlbE_, 91
_ZTSZ19openCloudPlayerDataR8halvoriaRKN8platform5NSURLESt10shared_ptrI11XmlSettingsES7_EUlbE_:
	.string	"*Z19openCloudPlayerDataR8halvoriaRKN8platform5NSURLESt10shared_ptrI11XmlSettingsES7_EUlbE_"
	.section	.data.rel.ro
	.align 8
	.type	_ZTIZ21savePlayerDataToCloudR8halvoriaEUlbE_, @object
	.size	_ZTIZ21savePlayerDataToCloudR8halvoriaEUlbE_, 16
_ZTIZ21savePlayerDataToCloudR8halvoriaEUlbE_:
	.quad	_ZTVN10__cxxabiv117__class_type_infoE+16
	.quad	_ZTSZ21savePlayerDataToCloudR8halvoriaEUlbE_
	.section	.rodata
	.align 32
	.type	_ZTSZ21savePlayerDataToCloudR8halvoriaEUlbE_, @object
	.size	_ZTSZ21savePlayerDataToCloudR8halvoriaEUlbE_, 42
_ZTSZ21savePlayerDataToCloudR8halvoriaEUlbE_:
	.string	"*Z21savePlayerDataToCloudR8halvoriaEUlbE_"
	.weak	_ZTSSt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EE
	.section	.rodata._ZTSSt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EE,"aG",@progbits,_ZTSSt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EE,comdat
	.align 32
	.type	_ZTSSt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EE, @object
	.size	_ZTSSt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EE, 84
_ZTSSt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EE:
	.string	"St23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EE"
	.weak	_ZTISt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EE
	.section	.data.rel.ro._ZTISt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EE,"awG",@progbits,_ZTISt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EE,comdat
	.align 8
	.type	_ZTISt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EE, @object
	.size	_ZTISt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EE, 24
_ZTISt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EE:
	.quad	_ZTVN10__cxxabiv120__si_class_type_infoE+16
	.quad	_ZTSSt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EE
	.quad	_ZTISt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE
	.weak	_ZTV18HalvoriaPlayerData
	.section	.data.rel.ro.local._ZTV18HalvoriaPlayerData,"awG",@progbits,_ZTV18HalvoriaPlayerData,comdat
	.align 8
	.type	_ZTV18HalvoriaPlayerData, @object
	.size	_ZTV18HalvoriaPlayerData, 48
_ZTV18HalvoriaPlayerData:
	.quad	0
	.quad	_ZTI18HalvoriaPlayerData
	.quad	_ZN18HalvoriaPlayerDataD1Ev
	.quad	_ZN18HalvoriaPlayerDataD0Ev
	.quad	_ZN18HalvoriaPlayerData16loadFromContentsERKN8platform6NSDataERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEPNS0_7NSErrorE
	.quad	_ZN18HalvoriaPlayerData15contentsForTypeERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEPN8platform7NSErrorE
	.weak	_ZTVSt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EE
	.section	.data.rel.ro.local._ZTVSt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EE,"awG",@progbits,_ZTVSt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EE,comdat
	.align 8
	.type	_ZTVSt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EE, @object
	.size	_ZTVSt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EE, 56
_ZTVSt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EE:
	.quad	0
	.quad	_ZTISt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EE
	.quad	_ZNSt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EED1Ev
	.quad	_ZNSt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EED0Ev
	.quad	_ZNSt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EE10_M_disposeEv
	.quad	_ZNSt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EE10_M_destroyEv
	.quad	_ZNSt23_Sp_counted_ptr_inplaceI18HalvoriaPlayerDataSaIvELN9__gnu_cxx12_Lock_policyE2EE14_M_get_deleterERKSt9type_info
	.local	_ZStL8__ioinit
	.comm	_ZStL8__ioinit,1,1
	.weak	_ZZNSt19_Sp_make_shared_tag5_S_tiEvE5__tag
	.section	.rodata._ZZNSt19_Sp_make_shared_tag5_S_tiEvE5__tag,"aG",@progbits,_ZZNSt19_Sp_make_shared_tag5_S_tiEvE5__tag,comdat
	.align 8
	.type	_ZZNSt19_Sp_make_shared_tag5_S_tiEvE5__tag, @gnu_unique_object
	.size	_ZZNSt19_Sp_make_shared_tag5_S_tiEvE5__tag, 16
_ZZNSt19_Sp_make_shared_tag5_S_tiEvE5__tag:
	.zero	16
	.section	.rodata.cst8,"aM",@progbits,8
	.align 8
.LC15:
	.long	1
	.long	1
	.hidden	DW.ref.__gxx_personality_v0
	.weak	DW.ref.__gxx_personality_v0
	.section	.data.rel.local.DW.ref.__gxx_personality_v0,"awG",@progbits,DW.ref.__gxx_personality_v0,comdat
	.align 8
	.type	DW.ref.__gxx_personality_v0, @object
	.size	DW.ref.__gxx_personality_v0, 8
DW.ref.__gxx_personality_v0:
	.quad	__gxx_personality_v0
	.hidden	__dso_handle
	.ident	"GCC: (Debian 12.2.0-14+deb12u1) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
