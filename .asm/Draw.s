	.file	"Draw.cpp"
	.text
	.align 2
	.p2align 4
	.globl	_ZN8halvoria17drawTutorialRingsEf
	.type	_ZN8halvoria17drawTutorialRingsEf, @function
_ZN8halvoria17drawTutorialRingsEf:
.LFB4442:
	.cfi_startproc
	pushq	%r14
	.cfi_def_cfa_offset 16
	.cfi_offset 14, -16
	movl	$255, %ecx
	xorl	%edx, %edx
	xorl	%esi, %esi
	pushq	%r13
	.cfi_def_cfa_offset 24
	.cfi_offset 13, -24
	movq	%rdi, %r13
	xorl	%edi, %edi
	movd	%xmm0, %r14d
	pushq	%r12
	.cfi_def_cfa_offset 32
	.cfi_offset 12, -32
	pushq	%rbp
	.cfi_def_cfa_offset 40
	.cfi_offset 6, -40
	pushq	%rbx
	.cfi_def_cfa_offset 48
	.cfi_offset 3, -48
	call	_ZN2tk12setDrawColorEiiii@PLT
	movq	208(%r13), %rbx
	movq	200(%r13), %r12
	cmpq	%r12, %rbx
	je	.L1
	leaq	688(%r13), %rbp
	.p2align 4,,10
	.p2align 3
.L3:
	call	_ZN2tk10pushMatrixEv@PLT
	movss	16(%r12), %xmm0
	pxor	%xmm2, %xmm2
	movss	20(%r12), %xmm1
	addq	$132, %r12
	call	_ZN2tk9translateEfff@PLT
	movd	%r14d, %xmm1
	movd	%r14d, %xmm0
	movss	.LC1(%rip), %xmm2
	call	_ZN2tk5scaleEfff@PLT
	pxor	%xmm0, %xmm0
	pxor	%xmm1, %xmm1
	movq	%rbp, %rdi
	movl	764(%r13), %edx
	movl	760(%r13), %ecx
	movl	%edx, %eax
	shrl	$31, %eax
	addl	%edx, %eax
	movl	%ecx, %edx
	shrl	$31, %edx
	sarl	%eax
	addl	%ecx, %edx
	negl	%eax
	sarl	%edx
	cvtsi2ssl	%eax, %xmm1
	negl	%edx
	cvtsi2ssl	%edx, %xmm0
	call	_ZN2tk7Texture4drawEff@PLT
	call	_ZN2tk9popMatrixEv@PLT
	cmpq	%r12, %rbx
	jne	.L3
.L1:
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
	.cfi_endproc
.LFE4442:
	.size	_ZN8halvoria17drawTutorialRingsEf, .-_ZN8halvoria17drawTutorialRingsEf
	.align 2
	.p2align 4
	.globl	_ZN8halvoria8drawToneERK6button
	.type	_ZN8halvoria8drawToneERK6button, @function
_ZN8halvoria8drawToneERK6button:
.LFB4444:
	.cfi_startproc
	pushq	%r14
	.cfi_def_cfa_offset 16
	.cfi_offset 14, -16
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
	subq	$24, %rsp
	.cfi_def_cfa_offset 64
	call	_ZN2tk10pushMatrixEv@PLT
	movss	16(%rbx), %xmm0
	movss	20(%rbx), %xmm1
	pxor	%xmm2, %xmm2
	call	_ZN2tk9translateEfff@PLT
	movl	120(%rbx), %eax
	cmpl	$2, %eax
	je	.L17
	cmpl	$4, %eax
	je	.L18
	addq	$24, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 40
	popq	%rbx
	.cfi_def_cfa_offset 32
	popq	%rbp
	.cfi_def_cfa_offset 24
	popq	%r12
	.cfi_def_cfa_offset 16
	popq	%r14
	.cfi_def_cfa_offset 8
	jmp	_ZN2tk9popMatrixEv@PLT
	.p2align 4,,10
	.p2align 3
.L17:
	.cfi_restore_state
	pxor	%xmm0, %xmm0
	movss	172(%rbp), %xmm1
	cvttss2sil	148(%rbp), %ecx
	cvtsi2ssl	100(%rbx), %xmm0
	subss	%xmm1, %xmm0
	cvttss2sil	%xmm0, %edx
	pxor	%xmm0, %xmm0
	cvtsi2ssl	96(%rbx), %xmm0
	subss	%xmm1, %xmm0
	cvttss2sil	%xmm0, %esi
	pxor	%xmm0, %xmm0
	cvtsi2ssl	92(%rbx), %xmm0
	subss	%xmm1, %xmm0
	cvttss2sil	%xmm0, %edi
	call	_ZN2tk12setDrawColorEiiii@PLT
	movl	524(%rbp), %edx
	movl	520(%rbp), %ecx
	pxor	%xmm0, %xmm0
	pxor	%xmm1, %xmm1
	leaq	448(%rbp), %rdi
	movl	%edx, %eax
	shrl	$31, %eax
	addl	%edx, %eax
	movl	%ecx, %edx
	shrl	$31, %edx
	sarl	%eax
	addl	%ecx, %edx
	negl	%eax
	sarl	%edx
	cvtsi2ssl	%eax, %xmm1
	negl	%edx
	cvtsi2ssl	%edx, %xmm0
	call	_ZN2tk7Texture4drawEff@PLT
	addq	$24, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 40
	popq	%rbx
	.cfi_def_cfa_offset 32
	popq	%rbp
	.cfi_def_cfa_offset 24
	popq	%r12
	.cfi_def_cfa_offset 16
	popq	%r14
	.cfi_def_cfa_offset 8
	jmp	_ZN2tk9popMatrixEv@PLT
	.p2align 4,,10
	.p2align 3
.L18:
	.cfi_restore_state
	pxor	%xmm3, %xmm3
	movss	108(%rbx), %xmm2
	movss	112(%rbx), %xmm0
	xorl	%edi, %edi
	movss	.LC1(%rip), %xmm4
	movaps	%xmm3, %xmm1
	call	_ZN2tk8mapRangeEfffffb@PLT
	pxor	%xmm4, %xmm4
	movss	.LC2(%rip), %xmm3
	xorl	%edi, %edi
	movss	.LC1(%rip), %xmm2
	movaps	%xmm4, %xmm1
	movd	%xmm0, %r14d
	call	_ZN2tk8mapRangeEfffffb@PLT
	movl	48(%rbp), %eax
	cvttss2sil	%xmm0, %r12d
	testl	%eax, %eax
	jne	.L12
	movsd	.LC3(%rip), %xmm0
	pxor	%xmm1, %xmm1
	movd	%r14d, %xmm5
	pxor	%xmm2, %xmm2
	cvtss2sd	104(%rbx), %xmm1
	cvtss2sd	%xmm5, %xmm2
	mulsd	%xmm1, %xmm0
	mulsd	.LC4(%rip), %xmm1
	mulsd	%xmm2, %xmm0
	mulsd	%xmm2, %xmm1
	cvtsd2ss	%xmm0, %xmm0
	cvtsd2ss	%xmm1, %xmm1
.L13:
	pxor	%xmm2, %xmm2
	movl	%r12d, %ecx
	movss	172(%rbp), %xmm3
	movss	%xmm1, 12(%rsp)
	cvtsi2ssl	100(%rbx), %xmm2
	movss	%xmm0, 8(%rsp)
	subss	%xmm3, %xmm2
	cvttss2sil	%xmm2, %edx
	pxor	%xmm2, %xmm2
	cvtsi2ssl	96(%rbx), %xmm2
	subss	%xmm3, %xmm2
	cvttss2sil	%xmm2, %esi
	pxor	%xmm2, %xmm2
	cvtsi2ssl	92(%rbx), %xmm2
	subss	%xmm3, %xmm2
	cvttss2sil	%xmm2, %edi
	call	_ZN2tk12setDrawColorEiiii@PLT
	call	_ZN2tk10pushMatrixEv@PLT
	movss	.LC1(%rip), %xmm2
	movss	12(%rsp), %xmm1
	movss	8(%rsp), %xmm0
	call	_ZN2tk5scaleEfff@PLT
	movl	684(%rbp), %edx
	movl	680(%rbp), %ecx
	pxor	%xmm0, %xmm0
	pxor	%xmm1, %xmm1
	leaq	608(%rbp), %rdi
	movl	%edx, %eax
	shrl	$31, %eax
	addl	%edx, %eax
	movl	%ecx, %edx
	shrl	$31, %edx
	sarl	%eax
	addl	%ecx, %edx
	negl	%eax
	sarl	%edx
	cvtsi2ssl	%eax, %xmm1
	negl	%edx
	cvtsi2ssl	%edx, %xmm0
	call	_ZN2tk7Texture4drawEff@PLT
	call	_ZN2tk9popMatrixEv@PLT
	pxor	%xmm0, %xmm0
	movss	172(%rbp), %xmm1
	movl	%r12d, %ecx
	cvtsi2ssl	100(%rbx), %xmm0
	leaq	448(%rbp), %r12
	subss	%xmm1, %xmm0
	cvttss2sil	%xmm0, %edx
	pxor	%xmm0, %xmm0
	cvtsi2ssl	96(%rbx), %xmm0
	subss	%xmm1, %xmm0
	cvttss2sil	%xmm0, %esi
	pxor	%xmm0, %xmm0
	cvtsi2ssl	92(%rbx), %xmm0
	subss	%xmm1, %xmm0
	cvttss2sil	%xmm0, %edi
	call	_ZN2tk12setDrawColorEiiii@PLT
	pxor	%xmm0, %xmm0
	pxor	%xmm1, %xmm1
	movq	%r12, %rdi
	movl	524(%rbp), %edx
	movl	520(%rbp), %ecx
	movl	%edx, %eax
	shrl	$31, %eax
	addl	%edx, %eax
	movl	%ecx, %edx
	shrl	$31, %edx
	sarl	%eax
	addl	%ecx, %edx
	negl	%eax
	sarl	%edx
	cvtsi2ssl	%eax, %xmm1
	negl	%edx
	cvtsi2ssl	%edx, %xmm0
	call	_ZN2tk7Texture4drawEff@PLT
	movd	%r14d, %xmm1
	movd	%r14d, %xmm0
	movss	.LC1(%rip), %xmm2
	call	_ZN2tk5scaleEfff@PLT
	pxor	%xmm0, %xmm0
	movss	172(%rbp), %xmm1
	cvttss2sil	148(%rbp), %ecx
	cvtsi2ssl	100(%rbx), %xmm0
	subss	%xmm1, %xmm0
	cvttss2sil	%xmm0, %edx
	pxor	%xmm0, %xmm0
	cvtsi2ssl	96(%rbx), %xmm0
	subss	%xmm1, %xmm0
	cvttss2sil	%xmm0, %esi
	pxor	%xmm0, %xmm0
	cvtsi2ssl	92(%rbx), %xmm0
	subss	%xmm1, %xmm0
	cvttss2sil	%xmm0, %edi
	call	_ZN2tk12setDrawColorEiiii@PLT
	pxor	%xmm0, %xmm0
	pxor	%xmm1, %xmm1
	movq	%r12, %rdi
	movl	524(%rbp), %edx
	movl	520(%rbp), %ecx
	movl	%edx, %eax
	shrl	$31, %eax
	addl	%edx, %eax
	movl	%ecx, %edx
	shrl	$31, %edx
	sarl	%eax
	addl	%ecx, %edx
	negl	%eax
	sarl	%edx
	cvtsi2ssl	%eax, %xmm1
	negl	%edx
	cvtsi2ssl	%edx, %xmm0
	call	_ZN2tk7Texture4drawEff@PLT
	addq	$24, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 40
	popq	%rbx
	.cfi_def_cfa_offset 32
	popq	%rbp
	.cfi_def_cfa_offset 24
	popq	%r12
	.cfi_def_cfa_offset 16
	popq	%r14
	.cfi_def_cfa_offset 8
	jmp	_ZN2tk9popMatrixEv@PLT
	.p2align 4,,10
	.p2align 3
.L12:
	.cfi_restore_state
	cmpl	$1, %eax
	je	.L19
	pxor	%xmm1, %xmm1
	movaps	%xmm1, %xmm0
	cmpl	$2, %eax
	jne	.L13
	pxor	%xmm0, %xmm0
	movd	%r14d, %xmm7
	pxor	%xmm1, %xmm1
	cvtss2sd	104(%rbx), %xmm0
	mulsd	.LC6(%rip), %xmm0
	cvtss2sd	%xmm7, %xmm1
	mulsd	%xmm1, %xmm0
	cvtsd2ss	%xmm0, %xmm0
	movaps	%xmm0, %xmm1
	jmp	.L13
	.p2align 4,,10
	.p2align 3
.L19:
	pxor	%xmm0, %xmm0
	movd	%r14d, %xmm6
	pxor	%xmm1, %xmm1
	cvtss2sd	104(%rbx), %xmm0
	mulsd	.LC5(%rip), %xmm0
	cvtss2sd	%xmm6, %xmm1
	mulsd	%xmm1, %xmm0
	cvtsd2ss	%xmm0, %xmm0
	movaps	%xmm0, %xmm1
	jmp	.L13
	.cfi_endproc
.LFE4444:
	.size	_ZN8halvoria8drawToneERK6button, .-_ZN8halvoria8drawToneERK6button
	.align 2
	.p2align 4
	.globl	_ZN8halvoria12drawWinFlashEv
	.type	_ZN8halvoria12drawWinFlashEv, @function
_ZN8halvoria12drawWinFlashEv:
.LFB4445:
	.cfi_startproc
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
	subq	$8, %rsp
	.cfi_def_cfa_offset 64
	movq	208(%rdi), %rbp
	movq	200(%rdi), %r14
	cmpq	%r14, %rbp
	je	.L20
	movq	256(%rdi), %rax
	movq	%rdi, %r13
	cmpq	%rax, 248(%rdi)
	je	.L20
	movq	%rbp, %rcx
	pxor	%xmm0, %xmm0
	leaq	608(%rdi), %r12
	xorl	%edx, %edx
	subq	%r14, %rcx
	movss	176(%rdi), %xmm1
	movabsq	$1117984489315730401, %rax
	sarq	$2, %rcx
	imulq	%rax, %rcx
	leal	-1(%rcx), %eax
	shrl	%eax
	cvtsi2ssl	%eax, %xmm0
	movl	$255, %eax
	divl	%ecx
	subss	%xmm0, %xmm1
	movd	%xmm1, %r15d
	movl	%eax, %ebx
	.p2align 4,,10
	.p2align 3
.L23:
	pxor	%xmm0, %xmm0
	movl	%ebx, %ecx
	addq	$132, %r14
	movss	172(%r13), %xmm1
	cvtsi2ssl	-32(%r14), %xmm0
	subss	%xmm1, %xmm0
	cvttss2sil	%xmm0, %edx
	pxor	%xmm0, %xmm0
	cvtsi2ssl	-36(%r14), %xmm0
	subss	%xmm1, %xmm0
	cvttss2sil	%xmm0, %esi
	pxor	%xmm0, %xmm0
	cvtsi2ssl	-40(%r14), %xmm0
	subss	%xmm1, %xmm0
	cvttss2sil	%xmm0, %edi
	call	_ZN2tk12setDrawColorEiiii@PLT
	call	_ZN2tk10pushMatrixEv@PLT
	movq	248(%r13), %rax
	pxor	%xmm2, %xmm2
	movss	16(%rax), %xmm0
	movss	20(%rax), %xmm1
	call	_ZN2tk9translateEfff@PLT
	movd	%r15d, %xmm1
	movd	%r15d, %xmm0
	movss	.LC1(%rip), %xmm2
	call	_ZN2tk5scaleEfff@PLT
	pxor	%xmm0, %xmm0
	pxor	%xmm1, %xmm1
	movq	%r12, %rdi
	movl	684(%r13), %eax
	movl	680(%r13), %ecx
	movl	%eax, %edx
	shrl	$31, %edx
	addl	%eax, %edx
	movl	%ecx, %eax
	shrl	$31, %eax
	sarl	%edx
	addl	%ecx, %eax
	negl	%edx
	sarl	%eax
	cvtsi2ssl	%edx, %xmm1
	negl	%eax
	cvtsi2ssl	%eax, %xmm0
	call	_ZN2tk7Texture4drawEff@PLT
	call	_ZN2tk9popMatrixEv@PLT
	cmpq	%r14, %rbp
	jne	.L23
.L20:
	addq	$8, %rsp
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
	.cfi_endproc
.LFE4445:
	.size	_ZN8halvoria12drawWinFlashEv, .-_ZN8halvoria12drawWinFlashEv
	.section	.text._ZN2tk8toStringIiEENSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEERKT_,"axG",@progbits,_ZN2tk8toStringIiEENSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEERKT_,comdat
	.p2align 4
	.weak	_ZN2tk8toStringIiEENSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEERKT_
	.type	_ZN2tk8toStringIiEENSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEERKT_, @function
_ZN2tk8toStringIiEENSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEERKT_:
.LFB4829:
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDA4829
	pushq	%r15
	.cfi_def_cfa_offset 16
	.cfi_offset 15, -16
	leaq	24+_ZTVNSt7__cxx1119basic_ostringstreamIcSt11char_traitsIcESaIcEEE(%rip), %rax
	pushq	%r14
	.cfi_def_cfa_offset 24
	.cfi_offset 14, -24
	movq	%rax, %xmm0
	leaq	16+_ZTVSt9basic_iosIcSt11char_traitsIcEE(%rip), %r14
	pushq	%r13
	.cfi_def_cfa_offset 32
	.cfi_offset 13, -32
	movdqa	%xmm0, %xmm1
	movdqa	%xmm0, %xmm2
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
	subq	$440, %rsp
	.cfi_def_cfa_offset 496
	leaq	160(%rsp), %r12
	leaq	48(%rsp), %r15
	movq	%rsi, 40(%rsp)
	movhps	.LC7(%rip), %xmm1
	movhps	.LC8(%rip), %xmm2
	movq	%r12, %rdi
	movq	%r15, 32(%rsp)
	movaps	%xmm1, (%rsp)
	movaps	%xmm2, 16(%rsp)
	call	_ZNSt8ios_baseC2Ev@PLT
	movq	8+_ZTTNSt7__cxx1119basic_ostringstreamIcSt11char_traitsIcESaIcEEE(%rip), %rbp
	xorl	%eax, %eax
	xorl	%esi, %esi
	pxor	%xmm0, %xmm0
	movw	%ax, 384(%rsp)
	movq	16+_ZTTNSt7__cxx1119basic_ostringstreamIcSt11char_traitsIcESaIcEEE(%rip), %rax
	movups	%xmm0, 392(%rsp)
	movups	%xmm0, 408(%rsp)
	movq	-24(%rbp), %rdi
	movq	%r14, 160(%rsp)
	addq	%r15, %rdi
	movq	%rbp, 48(%rsp)
	movq	$0, 376(%rsp)
	movq	%rax, (%rdi)
.LEHB0:
	call	_ZNSt9basic_iosIcSt11char_traitsIcEE4initEPSt15basic_streambufIcS1_E@PLT
.LEHE0:
	leaq	112(%rsp), %rax
	movdqa	16(%rsp), %xmm2
	pxor	%xmm0, %xmm0
	leaq	64+_ZTVNSt7__cxx1119basic_ostringstreamIcSt11char_traitsIcESaIcEEE(%rip), %r15
	movq	%rax, %rdi
	movq	%rax, 16(%rsp)
	leaq	144(%rsp), %r13
	movq	%r15, 160(%rsp)
	movaps	%xmm2, 48(%rsp)
	movaps	%xmm0, 64(%rsp)
	movaps	%xmm0, 80(%rsp)
	movaps	%xmm0, 96(%rsp)
	call	_ZNSt6localeC1Ev@PLT
	leaq	16+_ZTVNSt7__cxx1115basic_stringbufIcSt11char_traitsIcESaIcEEE(%rip), %rax
	movq	%r12, %rdi
	leaq	56(%rsp), %rsi
	movq	%rax, 56(%rsp)
	movl	$16, 120(%rsp)
	movq	%r13, 128(%rsp)
	movq	$0, 136(%rsp)
	movb	$0, 144(%rsp)
.LEHB1:
	call	_ZNSt9basic_iosIcSt11char_traitsIcEE4initEPSt15basic_streambufIcS1_E@PLT
.LEHE1:
	movq	40(%rsp), %rax
	movq	32(%rsp), %rdi
	movl	(%rax), %esi
.LEHB2:
	call	_ZNSolsEi@PLT
.LEHE2:
	leaq	16(%rbx), %rax
	movq	$0, 8(%rbx)
	movq	%rax, (%rbx)
	movq	96(%rsp), %rax
	movb	$0, 16(%rbx)
	testq	%rax, %rax
	je	.L31
	movq	80(%rsp), %r8
	testq	%r8, %r8
	je	.L43
	cmpq	%rax, %r8
	jb	.L43
.L32:
	movq	88(%rsp), %rcx
	xorl	%edx, %edx
	xorl	%esi, %esi
	movq	%rbx, %rdi
	subq	%rcx, %r8
.LEHB3:
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_replaceEmmPKcm@PLT
.L36:
	movdqa	(%rsp), %xmm3
	movq	128(%rsp), %rdi
	movq	%r15, 160(%rsp)
	movaps	%xmm3, 48(%rsp)
	cmpq	%r13, %rdi
	je	.L35
	movq	144(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L35:
	movq	16(%rsp), %rdi
	leaq	16+_ZTVSt15basic_streambufIcSt11char_traitsIcEE(%rip), %rax
	movq	%rax, 56(%rsp)
	call	_ZNSt6localeD1Ev@PLT
	movq	-24(%rbp), %rax
	movq	%r12, %rdi
	movq	16+_ZTTNSt7__cxx1119basic_ostringstreamIcSt11char_traitsIcESaIcEEE(%rip), %rdx
	movq	%rbp, 48(%rsp)
	movq	%rdx, 48(%rsp,%rax)
	movq	%r14, 160(%rsp)
	call	_ZNSt8ios_baseD2Ev@PLT
	addq	$440, %rsp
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
.L43:
	.cfi_restore_state
	movq	%rax, %r8
	jmp	.L32
	.p2align 4,,10
	.p2align 3
.L31:
	leaq	128(%rsp), %rsi
	movq	%rbx, %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE9_M_assignERKS4_@PLT
.LEHE3:
	jmp	.L36
.L39:
	movq	%rax, %rbp
	jmp	.L38
.L41:
	movq	%rax, %rbx
	jmp	.L28
.L37:
	movq	%rbx, %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
.L38:
	movq	32(%rsp), %rdi
	call	_ZNSt7__cxx1119basic_ostringstreamIcSt11char_traitsIcESaIcEED1Ev@PLT
	movq	%rbp, %rdi
.LEHB4:
	call	_Unwind_Resume@PLT
.L28:
	movq	128(%rsp), %rdi
	leaq	16+_ZTVNSt7__cxx1115basic_stringbufIcSt11char_traitsIcESaIcEEE(%rip), %rax
	movq	%rax, 56(%rsp)
	cmpq	%r13, %rdi
	je	.L29
	movq	144(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L29:
	movq	16(%rsp), %rdi
	leaq	16+_ZTVSt15basic_streambufIcSt11char_traitsIcEE(%rip), %rax
	movq	%rax, 56(%rsp)
	call	_ZNSt6localeD1Ev@PLT
	movq	-24(%rbp), %rax
	movq	%rbp, 48(%rsp)
	movq	16+_ZTTNSt7__cxx1119basic_ostringstreamIcSt11char_traitsIcESaIcEEE(%rip), %rdx
	movq	%rdx, 48(%rsp,%rax)
.L30:
	movq	%r12, %rdi
	movq	%r14, 160(%rsp)
	call	_ZNSt8ios_baseD2Ev@PLT
	movq	%rbx, %rdi
	call	_Unwind_Resume@PLT
.LEHE4:
.L40:
	movq	%rax, %rbx
	jmp	.L30
.L42:
	movq	%rax, %rbp
	jmp	.L37
	.cfi_endproc
.LFE4829:
	.globl	__gxx_personality_v0
	.section	.gcc_except_table._ZN2tk8toStringIiEENSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEERKT_,"aG",@progbits,_ZN2tk8toStringIiEENSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEERKT_,comdat
.LLSDA4829:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSE4829-.LLSDACSB4829
.LLSDACSB4829:
	.uleb128 .LEHB0-.LFB4829
	.uleb128 .LEHE0-.LEHB0
	.uleb128 .L40-.LFB4829
	.uleb128 0
	.uleb128 .LEHB1-.LFB4829
	.uleb128 .LEHE1-.LEHB1
	.uleb128 .L41-.LFB4829
	.uleb128 0
	.uleb128 .LEHB2-.LFB4829
	.uleb128 .LEHE2-.LEHB2
	.uleb128 .L39-.LFB4829
	.uleb128 0
	.uleb128 .LEHB3-.LFB4829
	.uleb128 .LEHE3-.LEHB3
	.uleb128 .L42-.LFB4829
	.uleb128 0
	.uleb128 .LEHB4-.LFB4829
	.uleb128 .LEHE4-.LEHB4
	.uleb128 0
	.uleb128 0
.LLSDACSE4829:
	.section	.text._ZN2tk8toStringIiEENSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEERKT_,"axG",@progbits,_ZN2tk8toStringIiEENSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEERKT_,comdat
	.size	_ZN2tk8toStringIiEENSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEERKT_, .-_ZN2tk8toStringIiEENSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEERKT_
	.section	.text.unlikely,"ax",@progbits
	.align 2
.LCOLDB13:
	.text
.LHOTB13:
	.align 2
	.p2align 4
	.globl	_ZN8halvoria22drawLevelNumberAndMenuEv
	.type	_ZN8halvoria22drawLevelNumberAndMenuEv, @function
_ZN8halvoria22drawLevelNumberAndMenuEv:
.LFB4441:
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDA4441
	pushq	%r13
	.cfi_def_cfa_offset 16
	.cfi_offset 13, -16
	movl	$40, %edx
	movl	$40, %esi
	pushq	%r12
	.cfi_def_cfa_offset 24
	.cfi_offset 12, -24
	pushq	%rbp
	.cfi_def_cfa_offset 32
	.cfi_offset 6, -32
	pushq	%rbx
	.cfi_def_cfa_offset 40
	.cfi_offset 3, -40
	movq	%rdi, %rbx
	leaq	952(%rbx), %r13
	subq	$56, %rsp
	.cfi_def_cfa_offset 96
	cvttss2sil	148(%rdi), %ecx
	movl	48(%rdi), %eax
	movl	$40, %edi
	leaq	16(%rsp), %r12
	leal	1(%rax), %ebp
.LEHB5:
	call	_ZN2tk12setDrawColorEiiii@PLT
	cmpb	$1, 53(%rbx)
	pxor	%xmm1, %xmm1
	movq	%r12, %rdi
	sbbl	%eax, %eax
	pxor	%xmm0, %xmm0
	leaq	116(%rbx), %rsi
	andl	$-5, %eax
	addl	$28, %eax
	imull	%ebp, %eax
	cvtsi2ssl	%eax, %xmm1
	leal	(%rbp,%rbp), %eax
	cvtsi2ssl	%eax, %xmm0
	movss	%xmm1, 12(%rsp)
	movss	%xmm0, 8(%rsp)
	call	_ZN2tk8toStringIiEENSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEERKT_
.LEHE5:
	movss	12(%rsp), %xmm1
	movq	%r12, %rsi
	movq	%r13, %rdi
	movss	8(%rsp), %xmm0
.LEHB6:
	call	_ZN2tk12TrueTypeFont10drawStringERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEff@PLT
.LEHE6:
	movq	16(%rsp), %rdi
	leaq	32(%rsp), %rax
	cmpq	%rax, %rdi
	je	.L52
	movq	32(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L52:
	movl	$40, %edx
	movl	$40, %edi
	movl	$40, %esi
	cvttss2sil	148(%rbx), %ecx
.LEHB7:
	call	_ZN2tk12setDrawColorEiiii@PLT
	cmpb	$0, 53(%rbx)
	movl	840(%rbx), %edx
	leaq	768(%rbx), %rdi
	jne	.L60
	leal	0(%rbp,%rbp,4), %eax
	pxor	%xmm1, %xmm1
	cmpb	$0, 52(%rbx)
	movl	108(%rbx), %ecx
	cvtsi2ssl	%eax, %xmm1
	jne	.L61
	imull	%ecx, %ebp
	pxor	%xmm0, %xmm0
	addq	$56, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 40
	popq	%rbx
	.cfi_def_cfa_offset 32
	subl	%eax, %ebp
	subl	%edx, %ebp
	cvtsi2ssl	%ebp, %xmm0
	popq	%rbp
	.cfi_def_cfa_offset 24
	popq	%r12
	.cfi_def_cfa_offset 16
	popq	%r13
	.cfi_def_cfa_offset 8
	jmp	_ZN2tk7Texture4drawEff@PLT
	.p2align 4,,10
	.p2align 3
.L61:
	.cfi_restore_state
	pxor	%xmm0, %xmm0
	pxor	%xmm2, %xmm2
	cvtsi2sdl	%ecx, %xmm0
	mulsd	.LC12(%rip), %xmm0
	addq	$56, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 40
	cvtsi2sdl	%ebp, %xmm2
	popq	%rbx
	.cfi_def_cfa_offset 32
	popq	%rbp
	.cfi_def_cfa_offset 24
	popq	%r12
	.cfi_def_cfa_offset 16
	popq	%r13
	.cfi_def_cfa_offset 8
	mulsd	%xmm2, %xmm0
	pxor	%xmm2, %xmm2
	cvtsi2sdl	%edx, %xmm2
	subsd	%xmm2, %xmm0
	pxor	%xmm2, %xmm2
	cvtsi2sdl	%eax, %xmm2
	subsd	%xmm2, %xmm0
	cvtsd2ss	%xmm0, %xmm0
	jmp	_ZN2tk7Texture4drawEff@PLT
	.p2align 4,,10
	.p2align 3
.L60:
	.cfi_restore_state
	pxor	%xmm0, %xmm0
	pxor	%xmm1, %xmm1
	cvtsi2sdl	108(%rbx), %xmm0
	mulsd	.LC9(%rip), %xmm0
	cvtsi2sdl	%edx, %xmm1
	addsd	%xmm0, %xmm0
	subsd	%xmm1, %xmm0
	subsd	.LC10(%rip), %xmm0
	movss	.LC11(%rip), %xmm1
	addq	$56, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 40
	popq	%rbx
	.cfi_def_cfa_offset 32
	popq	%rbp
	.cfi_def_cfa_offset 24
	popq	%r12
	.cfi_def_cfa_offset 16
	popq	%r13
	.cfi_def_cfa_offset 8
	cvtsd2ss	%xmm0, %xmm0
	jmp	_ZN2tk7Texture4drawEff@PLT
.LEHE7:
.L57:
	.cfi_restore_state
	movq	%rax, %rbx
	jmp	.L55
	.section	.gcc_except_table,"a",@progbits
.LLSDA4441:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSE4441-.LLSDACSB4441
.LLSDACSB4441:
	.uleb128 .LEHB5-.LFB4441
	.uleb128 .LEHE5-.LEHB5
	.uleb128 0
	.uleb128 0
	.uleb128 .LEHB6-.LFB4441
	.uleb128 .LEHE6-.LEHB6
	.uleb128 .L57-.LFB4441
	.uleb128 0
	.uleb128 .LEHB7-.LFB4441
	.uleb128 .LEHE7-.LEHB7
	.uleb128 0
	.uleb128 0
.LLSDACSE4441:
	.text
	.cfi_endproc
	.section	.text.unlikely
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDAC4441
	.type	_ZN8halvoria22drawLevelNumberAndMenuEv.cold, @function
_ZN8halvoria22drawLevelNumberAndMenuEv.cold:
.LFSB4441:
.L55:
	.cfi_def_cfa_offset 96
	.cfi_offset 3, -40
	.cfi_offset 6, -32
	.cfi_offset 12, -24
	.cfi_offset 13, -16
	movq	%r12, %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
	movq	%rbx, %rdi
.LEHB8:
	call	_Unwind_Resume@PLT
.LEHE8:
	.cfi_endproc
.LFE4441:
	.section	.gcc_except_table
.LLSDAC4441:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSEC4441-.LLSDACSBC4441
.LLSDACSBC4441:
	.uleb128 .LEHB8-.LCOLDB13
	.uleb128 .LEHE8-.LEHB8
	.uleb128 0
	.uleb128 0
.LLSDACSEC4441:
	.section	.text.unlikely
	.text
	.size	_ZN8halvoria22drawLevelNumberAndMenuEv, .-_ZN8halvoria22drawLevelNumberAndMenuEv
	.section	.text.unlikely
	.size	_ZN8halvoria22drawLevelNumberAndMenuEv.cold, .-_ZN8halvoria22drawLevelNumberAndMenuEv.cold
.LCOLDE13:
	.text
.LHOTE13:
	.align 2
	.p2align 4
	.globl	_ZN8halvoria8drawDotsERKSt6vectorI6buttonSaIS1_EEi
	.type	_ZN8halvoria8drawDotsERKSt6vectorI6buttonSaIS1_EEi, @function
_ZN8halvoria8drawDotsERKSt6vectorI6buttonSaIS1_EEi:
.LFB4443:
	.cfi_startproc
	pushq	%r14
	.cfi_def_cfa_offset 16
	.cfi_offset 14, -16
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
	movq	(%rsi), %rbx
	movq	8(%rsi), %r12
	cmpq	%rbx, %r12
	je	.L62
	movq	%rdi, %r14
	movl	%edx, %ebp
	leaq	528(%rdi), %r13
	.p2align 4,,10
	.p2align 3
.L64:
	movl	100(%rbx), %edx
	movl	96(%rbx), %esi
	movl	%ebp, %ecx
	addq	$132, %rbx
	movl	-40(%rbx), %edi
	call	_ZN2tk12setDrawColorEiiii@PLT
	pxor	%xmm2, %xmm2
	pxor	%xmm3, %xmm3
	movq	%r13, %rdi
	movl	604(%r14), %edx
	movss	-112(%rbx), %xmm1
	movss	-116(%rbx), %xmm0
	movl	%edx, %eax
	shrl	$31, %eax
	addl	%edx, %eax
	movl	600(%r14), %edx
	sarl	%eax
	cvtsi2ssl	%eax, %xmm2
	movl	%edx, %eax
	shrl	$31, %eax
	addl	%edx, %eax
	sarl	%eax
	cvtsi2ssl	%eax, %xmm3
	subss	%xmm2, %xmm1
	subss	%xmm3, %xmm0
	call	_ZN2tk7Texture4drawEff@PLT
	cmpq	%rbx, %r12
	jne	.L64
.L62:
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
	.cfi_endproc
.LFE4443:
	.size	_ZN8halvoria8drawDotsERKSt6vectorI6buttonSaIS1_EEi, .-_ZN8halvoria8drawDotsERKSt6vectorI6buttonSaIS1_EEi
	.align 2
	.p2align 4
	.globl	_ZN8halvoria4drawEv
	.type	_ZN8halvoria4drawEv, @function
_ZN8halvoria4drawEv:
.LFB4440:
	.cfi_startproc
	cmpb	$0, 104(%rdi)
	je	.L103
	pushq	%r12
	.cfi_def_cfa_offset 16
	.cfi_offset 12, -16
	pushq	%rbp
	.cfi_def_cfa_offset 24
	.cfi_offset 6, -24
	movq	%rdi, %rbp
	pushq	%rbx
	.cfi_def_cfa_offset 32
	.cfi_offset 3, -32
	movl	116(%rdi), %eax
	subl	$1, %eax
	cmpl	$99, %eax
	jbe	.L104
.L71:
	movq	%rbp, %rdi
	call	_ZN8halvoria15drawScreenTextsEv@PLT
	movl	116(%rbp), %eax
	cmpl	$5, %eax
	jg	.L72
	movl	192(%rbp), %eax
	je	.L73
	cmpl	$4, %eax
	je	.L73
	movl	48(%rbp), %eax
	movss	180(%rbp), %xmm0
	testl	%eax, %eax
	jne	.L74
	mulss	.LC14(%rip), %xmm0
.L74:
	movq	%rbp, %rdi
	call	_ZN8halvoria17drawTutorialRingsEf
	movl	116(%rbp), %eax
.L72:
	cmpl	$102, %eax
	je	.L75
.L102:
	movl	192(%rbp), %eax
.L73:
	testl	$-3, %eax
	je	.L87
	cmpl	$4, %eax
	je	.L87
	cmpl	$5, %eax
	je	.L105
.L78:
	movq	208(%rbp), %r12
	movq	200(%rbp), %rbx
	cmpq	%rbx, %r12
	je	.L83
	.p2align 4,,10
	.p2align 3
.L82:
	movq	%rbx, %rsi
	movq	%rbp, %rdi
	addq	$132, %rbx
	call	_ZN8halvoria8drawToneERK6button
	cmpq	%rbx, %r12
	jne	.L82
.L83:
	movq	848(%rbp), %rdi
	movl	$-1, %edx
	xorl	%esi, %esi
	call	_ZN19SpriteBatchRenderer10drawLayersEii@PLT
	movl	192(%rbp), %eax
	cmpl	$3, %eax
	je	.L106
.L81:
	cmpl	$1, %eax
	je	.L107
.L84:
	movss	136(%rbp), %xmm0
	pxor	%xmm1, %xmm1
	ucomiss	%xmm1, %xmm0
	jp	.L88
	jne	.L88
	popq	%rbx
	.cfi_remember_state
	.cfi_def_cfa_offset 24
	popq	%rbp
	.cfi_def_cfa_offset 16
	popq	%r12
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L87:
	.cfi_restore_state
	leaq	248(%rbp), %rsi
	movl	$255, %edx
	movq	%rbp, %rdi
	call	_ZN8halvoria8drawDotsERKSt6vectorI6buttonSaIS1_EEi
	movl	192(%rbp), %eax
	cmpl	$5, %eax
	jne	.L78
.L105:
	leaq	272(%rbp), %rsi
	movl	$255, %edx
	movq	%rbp, %rdi
	call	_ZN8halvoria8drawDotsERKSt6vectorI6buttonSaIS1_EEi
	jmp	.L78
	.p2align 4,,10
	.p2align 3
.L104:
	call	_ZN8halvoria22drawLevelNumberAndMenuEv
	jmp	.L71
	.p2align 4,,10
	.p2align 3
.L88:
	cvttss2sil	%xmm0, %ecx
	movl	$255, %edi
	movl	$255, %edx
	movl	$255, %esi
	call	_ZN2tk12setDrawColorEiiii@PLT
	pxor	%xmm1, %xmm1
	popq	%rbx
	.cfi_restore 3
	.cfi_def_cfa_offset 24
	leaq	368(%rbp), %rdi
	movaps	%xmm1, %xmm0
	popq	%rbp
	.cfi_restore 6
	.cfi_def_cfa_offset 16
	popq	%r12
	.cfi_restore 12
	.cfi_def_cfa_offset 8
	jmp	_ZN2tk7Texture4drawEff@PLT
	.p2align 4,,10
	.p2align 3
.L103:
	movl	$255, %ecx
	xorl	%edx, %edx
	xorl	%esi, %esi
	xorl	%edi, %edi
	jmp	_ZN2tk18setBackgroundColorEiiii@PLT
	.p2align 4,,10
	.p2align 3
.L75:
	.cfi_def_cfa_offset 32
	.cfi_offset 3, -32
	.cfi_offset 6, -24
	.cfi_offset 12, -16
	movss	180(%rbp), %xmm0
	movq	%rbp, %rdi
	call	_ZN8halvoria17drawTutorialRingsEf
	jmp	.L102
	.p2align 4,,10
	.p2align 3
.L107:
	cvttss2sil	148(%rbp), %edx
	leaq	248(%rbp), %rsi
	movq	%rbp, %rdi
	call	_ZN8halvoria8drawDotsERKSt6vectorI6buttonSaIS1_EEi
	jmp	.L84
	.p2align 4,,10
	.p2align 3
.L106:
	movq	%rbp, %rdi
	call	_ZN8halvoria12drawWinFlashEv
	leaq	248(%rbp), %rsi
	movl	$255, %edx
	movq	%rbp, %rdi
	call	_ZN8halvoria8drawDotsERKSt6vectorI6buttonSaIS1_EEi
	movl	192(%rbp), %eax
	jmp	.L81
	.cfi_endproc
.LFE4440:
	.size	_ZN8halvoria4drawEv, .-_ZN8halvoria4drawEv
	.section	.rodata.cst4,"aM",@progbits,4
	.align 4
.LC1:
	.long	1065353216
	.align 4
.LC2:
	.long	1132396544
	.section	.rodata.cst8,"aM",@progbits,8
	.align 8
.LC3:
	.long	0
	.long	1073348608
	.align 8
.LC4:
	.long	1717986918
	.long	1073374822
	.align 8
.LC5:
	.long	0
	.long	1074397184
	.align 8
.LC6:
	.long	0
	.long	1073872896
	.section	.data.rel.ro,"aw"
	.align 8
.LC7:
	.quad	_ZTVNSt7__cxx1115basic_stringbufIcSt11char_traitsIcESaIcEEE+16
	.align 8
.LC8:
	.quad	_ZTVSt15basic_streambufIcSt11char_traitsIcEE+16
	.section	.rodata.cst8
	.align 8
.LC9:
	.long	301343152
	.long	1073811729
	.align 8
.LC10:
	.long	0
	.long	1077149696
	.section	.rodata.cst4
	.align 4
.LC11:
	.long	1101004800
	.section	.rodata.cst8
	.align 8
.LC12:
	.long	301343152
	.long	1072763153
	.section	.rodata.cst4
	.align 4
.LC14:
	.long	1056964608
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
