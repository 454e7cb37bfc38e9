	.file	"LinearTexture.cpp"
	.text
	.section	.text._ZNSt15_Sp_counted_ptrIDnLN9__gnu_cxx12_Lock_policyE2EE10_M_disposeEv,"axG",@progbits,_ZNSt15_Sp_counted_ptrIDnLN9__gnu_cxx12_Lock_policyE2EE10_M_disposeEv,comdat
	.align 2
	.p2align 4
	.weak	_ZNSt15_Sp_counted_ptrIDnLN9__gnu_cxx12_Lock_policyE2EE10_M_disposeEv
	.type	_ZNSt15_Sp_counted_ptrIDnLN9__gnu_cxx12_Lock_policyE2EE10_M_disposeEv, @function
_ZNSt15_Sp_counted_ptrIDnLN9__gnu_cxx12_Lock_policyE2EE10_M_disposeEv:
.LFB1696:
	.cfi_startproc
	ret
	.cfi_endproc
.LFE1696:
	.size	_ZNSt15_Sp_counted_ptrIDnLN9__gnu_cxx12_Lock_policyE2EE10_M_disposeEv, .-_ZNSt15_Sp_counted_ptrIDnLN9__gnu_cxx12_Lock_policyE2EE10_M_disposeEv
	.section	.text._ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_destroyEv,"axG",@progbits,_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_destroyEv,comdat
	.align 2
	.p2align 4
	.weak	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_destroyEv
	.type	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_destroyEv, @function
_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_destroyEv:
.LFB2673:
	.cfi_startproc
	movq	(%rdi), %rax
	jmp	*8(%rax)
	.cfi_endproc
.LFE2673:
	.size	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_destroyEv, .-_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_destroyEv
	.text
	.align 2
	.p2align 4
	.globl	_ZN13LinearTexture8allocateEiii
	.type	_ZN13LinearTexture8allocateEiii, @function
_ZN13LinearTexture8allocateEiii:
.LFB2411:
	.cfi_startproc
	pushq	%r14
	.cfi_def_cfa_offset 16
	.cfi_offset 14, -16
	pushq	%r13
	.cfi_def_cfa_offset 24
	.cfi_offset 13, -24
	movl	%ecx, %r13d
	pushq	%r12
	.cfi_def_cfa_offset 32
	.cfi_offset 12, -32
	movl	%edx, %r12d
	pushq	%rbp
	.cfi_def_cfa_offset 40
	.cfi_offset 6, -40
	movl	%esi, %ebp
	pushq	%rbx
	.cfi_def_cfa_offset 48
	.cfi_offset 3, -48
	movq	(%rdi), %rax
	movq	%rdi, %rbx
	movq	104(%rax), %r14
	call	_ZN2tk25getUsingRectangleTexturesEv@PLT
	movl	%r13d, %ecx
	movl	%r12d, %edx
	movl	%ebp, %esi
	movzbl	%al, %r8d
	movq	%rbx, %rdi
	movq	%r14, %rax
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
	jmp	*%rax
	.cfi_endproc
.LFE2411:
	.size	_ZN13LinearTexture8allocateEiii, .-_ZN13LinearTexture8allocateEiii
	.align 2
	.p2align 4
	.globl	_ZN13LinearTexture8allocateEiiib
	.type	_ZN13LinearTexture8allocateEiiib, @function
_ZN13LinearTexture8allocateEiiib:
.LFB2412:
	.cfi_startproc
	pushq	%r13
	.cfi_def_cfa_offset 16
	.cfi_offset 13, -16
	movd	%edx, %xmm2
	movd	%esi, %xmm1
	movl	%ecx, %r13d
	pushq	%r12
	.cfi_def_cfa_offset 24
	.cfi_offset 12, -24
	punpckldq	%xmm2, %xmm1
	movl	%esi, %r12d
	pushq	%rbp
	.cfi_def_cfa_offset 32
	.cfi_offset 6, -32
	cvtdq2ps	%xmm1, %xmm1
	movl	%edx, %ebp
	pushq	%rbx
	.cfi_def_cfa_offset 40
	.cfi_offset 3, -40
	movq	%rdi, %rbx
	movl	%esi, %edi
	subq	$24, %rsp
	.cfi_def_cfa_offset 64
	movlps	%xmm1, 8(%rsp)
	call	_ZN2tk14nextPowerOfTwoEi@PLT
	pxor	%xmm0, %xmm0
	movl	%ebp, %edi
	cvtsi2ssl	%eax, %xmm0
	movss	%xmm0, 36(%rbx)
	call	_ZN2tk14nextPowerOfTwoEi@PLT
	pxor	%xmm0, %xmm0
	movl	%r13d, 16(%rbx)
	movq	%rbx, %rdi
	cvtsi2ssl	%eax, %xmm0
	movq	.LC0(%rip), %rax
	movl	$3553, 12(%rbx)
	movl	$5121, 24(%rbx)
	movq	%rax, 28(%rbx)
	movss	%xmm0, 40(%rbx)
	call	_ZN2tk7Texture5clearEv@PLT
	leaq	8(%rbx), %rsi
	movl	$1, %edi
	call	glGenTextures@PLT
	movl	$3553, %edi
	call	glEnable@PLT
	movl	8(%rbx), %esi
	movl	$3553, %edi
	call	glBindTexture@PLT
	movl	$10240, %esi
	movl	$3553, %edi
	movss	.LC1(%rip), %xmm0
	call	glTexParameterf@PLT
	movl	$10241, %esi
	movl	$3553, %edi
	movss	.LC1(%rip), %xmm0
	call	glTexParameterf@PLT
	movl	$10242, %esi
	movl	$3553, %edi
	movss	.LC2(%rip), %xmm0
	call	glTexParameterf@PLT
	movl	$10243, %esi
	movl	$3553, %edi
	movss	.LC2(%rip), %xmm0
	call	glTexParameterf@PLT
	cvttss2sil	36(%rbx), %ecx
	subq	$8, %rsp
	.cfi_def_cfa_offset 72
	xorl	%esi, %esi
	cvttss2sil	40(%rbx), %r8d
	pushq	$0
	.cfi_def_cfa_offset 80
	movl	%r13d, %edx
	xorl	%r9d, %r9d
	pushq	$5121
	.cfi_def_cfa_offset 88
	movl	$3553, %edi
	pushq	%r13
	.cfi_def_cfa_offset 96
	call	glTexImage2D@PLT
	addq	$32, %rsp
	.cfi_def_cfa_offset 64
	movl	$8704, %esi
	movss	.LC3(%rip), %xmm0
	movl	$8960, %edi
	call	glTexEnvf@PLT
	movl	$3553, %edi
	call	glDisable@PLT
	movq	8(%rsp), %xmm1
	movzwl	.LC4(%rip), %eax
	movl	%r12d, 72(%rbx)
	movl	%ebp, 76(%rbx)
	movw	%ax, 52(%rbx)
	movlps	%xmm1, 44(%rbx)
	addq	$24, %rsp
	.cfi_def_cfa_offset 40
	popq	%rbx
	.cfi_def_cfa_offset 32
	popq	%rbp
	.cfi_def_cfa_offset 24
	popq	%r12
	.cfi_def_cfa_offset 16
	popq	%r13
	.cfi_def_cfa_offset 8
	ret
	.cfi_endproc
.LFE2412:
	.size	_ZN13LinearTexture8allocateEiiib, .-_ZN13LinearTexture8allocateEiiib
	.section	.text._ZN13LinearTextureD2Ev,"axG",@progbits,_ZN13LinearTextureD5Ev,comdat
	.align 2
	.p2align 4
	.weak	_ZN13LinearTextureD2Ev
	.type	_ZN13LinearTextureD2Ev, @function
_ZN13LinearTextureD2Ev:
.LFB2973:
	.cfi_startproc
	leaq	16+_ZTV13LinearTexture(%rip), %rax
	movq	%rax, (%rdi)
	jmp	_ZN2tk7TextureD2Ev@PLT
	.cfi_endproc
.LFE2973:
	.size	_ZN13LinearTextureD2Ev, .-_ZN13LinearTextureD2Ev
	.weak	_ZN13LinearTextureD1Ev
	.set	_ZN13LinearTextureD1Ev,_ZN13LinearTextureD2Ev
	.section	.text._ZN13LinearTextureD0Ev,"axG",@progbits,_ZN13LinearTextureD5Ev,comdat
	.align 2
	.p2align 4
	.weak	_ZN13LinearTextureD0Ev
	.type	_ZN13LinearTextureD0Ev, @function
_ZN13LinearTextureD0Ev:
.LFB2975:
	.cfi_startproc
	leaq	16+_ZTV13LinearTexture(%rip), %rax
	pushq	%rbx
	.cfi_def_cfa_offset 16
	.cfi_offset 3, -16
	movq	%rdi, %rbx
	movq	%rax, (%rdi)
	call	_ZN2tk7TextureD2Ev@PLT
	movq	%rbx, %rdi
	movl	$80, %esi
	popq	%rbx
	.cfi_def_cfa_offset 8
	jmp	_ZdlPvm@PLT
	.cfi_endproc
.LFE2975:
	.size	_ZN13LinearTextureD0Ev, .-_ZN13LinearTextureD0Ev
	.section	.text._ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE24_M_release_last_use_coldEv,"axG",@progbits,_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE24_M_release_last_use_coldEv,comdat
	.align 2
	.p2align 4
	.weak	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE24_M_release_last_use_coldEv
	.type	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE24_M_release_last_use_coldEv, @function
_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE24_M_release_last_use_coldEv:
.LFB2674:
	.cfi_startproc
	subq	$24, %rsp
	.cfi_def_cfa_offset 32
	movq	(%rdi), %rax
	leaq	_ZNSt15_Sp_counted_ptrIDnLN9__gnu_cxx12_Lock_policyE2EE10_M_disposeEv(%rip), %rdx
	movq	16(%rax), %rax
	cmpq	%rdx, %rax
	jne	.L18
.L12:
	cmpb	$0, __libc_single_threaded(%rip)
	je	.L13
	movl	12(%rdi), %eax
	leal	-1(%rax), %edx
	movl	%edx, 12(%rdi)
.L14:
	cmpl	$1, %eax
	je	.L19
	addq	$24, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L19:
	.cfi_restore_state
	movq	(%rdi), %rax
	leaq	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_destroyEv(%rip), %rcx
	movq	24(%rax), %rdx
	cmpq	%rcx, %rdx
	jne	.L16
	movq	8(%rax), %rax
	addq	$24, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 8
	jmp	*%rax
	.p2align 4,,10
	.p2align 3
.L13:
	.cfi_restore_state
	movl	$-1, %eax
	lock xaddl	%eax, 12(%rdi)
	jmp	.L14
	.p2align 4,,10
	.p2align 3
.L18:
	movq	%rdi, 8(%rsp)
	call	*%rax
	movq	8(%rsp), %rdi
	jmp	.L12
	.p2align 4,,10
	.p2align 3
.L16:
	addq	$24, %rsp
	.cfi_def_cfa_offset 8
	jmp	*%rdx
	.cfi_endproc
.LFE2674:
	.size	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE24_M_release_last_use_coldEv, .-_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE24_M_release_last_use_coldEv
	.section	.text._ZN2tk5ImageD2Ev,"axG",@progbits,_ZN2tk5ImageD5Ev,comdat
	.align 2
	.p2align 4
	.weak	_ZN2tk5ImageD2Ev
	.type	_ZN2tk5ImageD2Ev, @function
_ZN2tk5ImageD2Ev:
.LFB2409:
	.cfi_startproc
	pushq	%rbx
	.cfi_def_cfa_offset 16
	.cfi_offset 3, -16
	movq	%rdi, %rbx
	subq	$16, %rsp
	.cfi_def_cfa_offset 32
	movq	48(%rdi), %rdi
	testq	%rdi, %rdi
	je	.L22
	movq	8(%rdi), %rdx
	leaq	8(%rdi), %rcx
	movabsq	$4294967297, %rax
	cmpq	%rax, %rdx
	je	.L31
	cmpb	$0, __libc_single_threaded(%rip)
	je	.L26
	movl	8(%rdi), %eax
	leal	-1(%rax), %edx
	movl	%edx, 8(%rdi)
.L27:
	cmpl	$1, %eax
	je	.L32
.L22:
	movq	(%rbx), %rdi
	testq	%rdi, %rdi
	je	.L20
	movq	16(%rbx), %rsi
	addq	$16, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 16
	popq	%rbx
	.cfi_def_cfa_offset 8
	subq	%rdi, %rsi
	jmp	_ZdlPvm@PLT
	.p2align 4,,10
	.p2align 3
.L20:
	.cfi_restore_state
	addq	$16, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 16
	popq	%rbx
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L31:
	.cfi_restore_state
	movq	(%rdi), %rax
	leaq	_ZNSt15_Sp_counted_ptrIDnLN9__gnu_cxx12_Lock_policyE2EE10_M_disposeEv(%rip), %rcx
	movq	$0, 8(%rdi)
	movq	16(%rax), %rdx
	cmpq	%rcx, %rdx
	jne	.L33
.L24:
	movq	24(%rax), %rdx
	leaq	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_destroyEv(%rip), %rcx
	cmpq	%rcx, %rdx
	jne	.L25
	call	*8(%rax)
	jmp	.L22
	.p2align 4,,10
	.p2align 3
.L26:
	movl	$-1, %eax
	lock xaddl	%eax, (%rcx)
	jmp	.L27
	.p2align 4,,10
	.p2align 3
.L32:
	call	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE24_M_release_last_use_coldEv
	jmp	.L22
	.p2align 4,,10
	.p2align 3
.L25:
	call	*%rdx
	jmp	.L22
	.p2align 4,,10
	.p2align 3
.L33:
	movq	%rdi, 8(%rsp)
	call	*%rdx
	movq	8(%rsp), %rdi
	movq	(%rdi), %rax
	jmp	.L24
	.cfi_endproc
.LFE2409:
	.size	_ZN2tk5ImageD2Ev, .-_ZN2tk5ImageD2Ev
	.weak	_ZN2tk5ImageD1Ev
	.set	_ZN2tk5ImageD1Ev,_ZN2tk5ImageD2Ev
	.section	.text.unlikely,"ax",@progbits
	.align 2
.LCOLDB5:
	.text
.LHOTB5:
	.align 2
	.p2align 4
	.globl	_ZN13LinearTexture12loadFromFileERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE
	.type	_ZN13LinearTexture12loadFromFileERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE, @function
_ZN13LinearTexture12loadFromFileERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE:
.LFB2388:
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDA2388
	pushq	%r15
	.cfi_def_cfa_offset 16
	.cfi_offset 15, -16
	pxor	%xmm0, %xmm0
	pushq	%r14
	.cfi_def_cfa_offset 24
	.cfi_offset 14, -24
	pushq	%r13
	.cfi_def_cfa_offset 32
	.cfi_offset 13, -32
	pushq	%r12
	.cfi_def_cfa_offset 40
	.cfi_offset 12, -40
	movq	%rsi, %r12
	xorl	%esi, %esi
	pushq	%rbp
	.cfi_def_cfa_offset 48
	.cfi_offset 6, -48
	pushq	%rbx
	.cfi_def_cfa_offset 56
	.cfi_offset 3, -56
	movq	%rdi, %rbx
	subq	$88, %rsp
	.cfi_def_cfa_offset 144
	leaq	16(%rsp), %rbp
	movl	$0, 48(%rsp)
	movq	%rbp, %rdi
	movb	$1, 52(%rsp)
	movq	$0, 32(%rsp)
	movq	$0, 40(%rsp)
	movb	$0, 72(%rsp)
	movaps	%xmm0, 16(%rsp)
	movups	%xmm0, 56(%rsp)
.LEHB0:
	call	_ZN2tk5Image13setUseTextureEb@PLT
	movq	%r12, %rsi
	movq	%rbp, %rdi
	call	_ZN2tk5Image9loadImageERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE@PLT
	pxor	%xmm0, %xmm0
	movq	(%rbx), %rax
	xorl	%r12d, %r12d
	cmpl	$32, 48(%rsp)
	cvtsi2ssl	40(%rsp), %xmm0
	sete	%r12b
	leaq	_ZN13LinearTexture8allocateEiii(%rip), %rdx
	movq	96(%rax), %r8
	addl	$6407, %r12d
	cvttss2sil	%xmm0, %r13d
	pxor	%xmm0, %xmm0
	cvtsi2ssl	44(%rsp), %xmm0
	cvttss2sil	%xmm0, %r14d
	cmpq	%rdx, %r8
	jne	.L36
	movq	104(%rax), %r15
	call	_ZN2tk25getUsingRectangleTexturesEv@PLT
	movzbl	%al, %r8d
	movl	%r12d, %ecx
	movl	%r14d, %edx
	movl	%r13d, %esi
	movq	%rbx, %rdi
	call	*%r15
.L37:
	movq	%rbp, %rdi
	call	_ZN2tk5Image9getPixelsEv@PLT
	movq	%rax, %rsi
	movl	%r12d, %r8d
	movl	%r14d, %ecx
	movl	%r13d, %edx
	movq	%rbx, %rdi
	call	_ZN2tk7Texture8loadDataEPKhiii@PLT
	movq	%rbp, %rdi
	call	_ZN2tk5Image5clearEv@PLT
	movq	64(%rsp), %rdi
	testq	%rdi, %rdi
	je	.L39
	movq	8(%rdi), %rdx
	leaq	8(%rdi), %rcx
	movabsq	$4294967297, %rax
	cmpq	%rax, %rdx
	je	.L54
	cmpb	$0, __libc_single_threaded(%rip)
	je	.L43
	movl	8(%rdi), %eax
	leal	-1(%rax), %edx
	movl	%edx, 8(%rdi)
.L44:
	cmpl	$1, %eax
	je	.L55
.L39:
	movq	16(%rsp), %rdi
	testq	%rdi, %rdi
	je	.L34
	movq	32(%rsp), %rsi
	subq	%rdi, %rsi
	call	_ZdlPvm@PLT
.L34:
	addq	$88, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 56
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
.L36:
	.cfi_restore_state
	movl	%r12d, %ecx
	movl	%r14d, %edx
	movl	%r13d, %esi
	movq	%rbx, %rdi
	call	*%r8
.LEHE0:
	jmp	.L37
	.p2align 4,,10
	.p2align 3
.L54:
	movq	(%rdi), %rax
	leaq	_ZNSt15_Sp_counted_ptrIDnLN9__gnu_cxx12_Lock_policyE2EE10_M_disposeEv(%rip), %rcx
	movq	$0, 8(%rdi)
	movq	16(%rax), %rdx
	cmpq	%rcx, %rdx
	jne	.L56
.L41:
	movq	24(%rax), %rdx
	leaq	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_destroyEv(%rip), %rcx
	cmpq	%rcx, %rdx
	jne	.L42
	call	*8(%rax)
	jmp	.L39
	.p2align 4,,10
	.p2align 3
.L43:
	movl	$-1, %eax
	lock xaddl	%eax, (%rcx)
	jmp	.L44
	.p2align 4,,10
	.p2align 3
.L55:
	call	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE24_M_release_last_use_coldEv
	jmp	.L39
	.p2align 4,,10
	.p2align 3
.L42:
	call	*%rdx
	jmp	.L39
	.p2align 4,,10
	.p2align 3
.L56:
	movq	%rdi, 8(%rsp)
	call	*%rdx
	movq	8(%rsp), %rdi
	movq	(%rdi), %rax
	jmp	.L41
.L49:
	movq	%rax, %rbx
	jmp	.L47
	.globl	__gxx_personality_v0
	.section	.gcc_except_table,"a",@progbits
.LLSDA2388:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSE2388-.LLSDACSB2388
.LLSDACSB2388:
	.uleb128 .LEHB0-.LFB2388
	.uleb128 .LEHE0-.LEHB0
	.uleb128 .L49-.LFB2388
	.uleb128 0
.LLSDACSE2388:
	.text
	.cfi_endproc
	.section	.text.unlikely
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDAC2388
	.type	_ZN13LinearTexture12loadFromFileERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE.cold, @function
_ZN13LinearTexture12loadFromFileERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE.cold:
.LFSB2388:
.L47:
	.cfi_def_cfa_offset 144
	.cfi_offset 3, -56
	.cfi_offset 6, -48
	.cfi_offset 12, -40
	.cfi_offset 13, -32
	.cfi_offset 14, -24
	.cfi_offset 15, -16
	movq	%rbp, %rdi
	call	_ZN2tk5ImageD1Ev
	movq	%rbx, %rdi
.LEHB1:
	call	_Unwind_Resume@PLT
.LEHE1:
	.cfi_endproc
.LFE2388:
	.section	.gcc_except_table
.LLSDAC2388:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSEC2388-.LLSDACSBC2388
.LLSDACSBC2388:
	.uleb128 .LEHB1-.LCOLDB5
	.uleb128 .LEHE1-.LEHB1
	.uleb128 0
	.uleb128 0
.LLSDACSEC2388:
	.section	.text.unlikely
	.text
	.size	_ZN13LinearTexture12loadFromFileERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE, .-_ZN13LinearTexture12loadFromFileERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE
	.section	.text.unlikely
	.size	_ZN13LinearTexture12loadFromFileERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE.cold, .-_ZN13LinearTexture12loadFromFileERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE.cold
.LCOLDE5:
	.text
.LHOTE5:
	.weak	_ZTS13LinearTexture
	.section	.rodata._ZTS13LinearTexture,"aG",@progbits,_ZTS13LinearTexture,comdat
	.align 16
	.type	_ZTS13LinearTexture, @object
	.size	_ZTS13LinearTexture, 16
_ZTS13LinearTexture:
	.string	"13LinearTexture"
	.weak	_ZTI13LinearTexture
	.section	.data.rel.ro._ZTI13LinearTexture,"awG",@progbits,_ZTI13LinearTexture,comdat
	.align 8
	.type	_ZTI13LinearTexture, @object
	.size	_ZTI13LinearTexture, 24
_ZTI13LinearTexture:
	.quad	_ZTVN10__cxxabiv120__si_class_type_infoE+16
	.quad	_ZTS13LinearTexture
	.quad	_ZTIN2tk7TextureE
	.weak	_ZTV13LinearTexture
	.section	.data.rel.ro._ZTV13LinearTexture,"awG",@progbits,_ZTV13LinearTexture,comdat
	.align 8
	.type	_ZTV13LinearTexture, @object
	.size	_ZTV13LinearTexture, 128
_ZTV13LinearTexture:
	.quad	0
	.quad	_ZTI13LinearTexture
	.quad	_ZN13LinearTextureD1Ev
	.quad	_ZN13LinearTextureD0Ev
	.quad	_ZN2tk7Texture4drawEff
	.quad	_ZN2tk7Texture4drawEffff
	.quad	_ZN2tk7Texture4drawERKNS_5Vec3fE
	.quad	_ZN2tk7Texture4drawERKNS_9RectangleE
	.quad	_ZNK2tk7Texture9getHeightEv
	.quad	_ZNK2tk7Texture8getWidthEv
	.quad	_ZN2tk7Texture16setAnchorPercentEff
	.quad	_ZN2tk7Texture14setAnchorPointEff
	.quad	_ZN2tk7Texture11resetAnchorEv
	.quad	_ZN2tk7Texture8allocateERKNS_11TextureDataE
	.quad	_ZN13LinearTexture8allocateEiii
	.quad	_ZN13LinearTexture8allocateEiiib
	.section	.rodata.cst8,"aM",@progbits,8
	.align 8
.LC0:
	.long	1065353216
	.long	1065353216
	.section	.rodata.cst4,"aM",@progbits,4
	.align 4
.LC1:
	.long	1175979008
	.align 4
.LC2:
	.long	1191259904
	.align 4
.LC3:
	.long	1174667264
	.section	.rodata.cst2,"aM",@progbits,2
	.align 2
.LC4:
	.byte	0
	.byte	1
	.hidden	DW.ref.__gxx_personality_v0
	.weak	DW.ref.__gxx_personality_v0
	.section	.data.rel.local.DW.ref.__gxx_personality_v0,"awG",@progbits,DW.ref.__gxx_personality_v0,comdat
	.align 8
	.type	DW.ref.__gxx_personality_v0, @object
	.size	DW.ref.__gxx_personality_v0, 8
DW.ref.__gxx_personality_v0:
	.quad	__gxx_personality_v0
	.ident	"GCC: (Debian 12.2.0-14+deb12u1) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
